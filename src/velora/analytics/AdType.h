#pragma once

#include "engine/core/Reflection.h"

namespace gobble::velora {

enum class AdType { Banner = 1, Interstitial, Rewarded, MRec };
ENUM_NAMES(AdType, Banner, Interstitial, Rewarded, MRec)

}  // namespace gobble::velora
