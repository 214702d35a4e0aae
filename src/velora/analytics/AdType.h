#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace gobble::velora {

enum class AdType { Banner = 1, Interstitial, Rewarded, MRec };
ENUM_NAMES(AdType, Banner, Interstitial, Rewarded, MRec)

/// The texts that analytics writes for an ad type.
struct AdTypeExtensions {
    /// The part of an event name: "ad_inter_load". Empty for a value outside the enumeration.
    static std::string AsStatValue(AdType adType);
    /// The format as the ad dashboards know it; a medium rectangle counts as a banner.
    static std::string AsAdFormatValue(AdType adType);
};

}  // namespace gobble::velora
