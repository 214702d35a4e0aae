#pragma once

#include "engine/scene/Routine.h"

namespace gobble::velora {

/// Samples the frame rate once a second, for ever, and reports the samples in "ping" events.
/// The samples of one event are all from inside a level or all from outside.
Routine SendFrameRatePings();

}  // namespace gobble::velora
