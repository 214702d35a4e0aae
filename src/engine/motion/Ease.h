#pragma once

#include "engine/core/Reflection.h"

namespace gobble {

/// How a motion is spread over its time: In starts gently, Out ends gently. The Flash eases make a single flash, which
/// is one sweep to the goal with no way back.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    InFlash,
    OutFlash,
    InOutFlash,
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutElastic, OutBounce,
           InFlash, OutFlash, InOutFlash)

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a motion has come at the fraction `t` of its time: exactly 0 and 1 at the ends, perhaps beyond them between.
float Eased(Ease ease, float t);

}  // namespace gobble
