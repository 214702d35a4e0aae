#pragma once

#include "engine/core/Reflection.h"

namespace gobble {

/// How what is drawn combines with what is already there.
enum class Blend {
    Opaque,
    Cutout,  ///< opaque where alpha is 1, absent where it is 0, with a smooth edge between
    Alpha,
    Additive,
    Darken,   ///< the lesser of each channel
    Lighten,  ///< the greater of each channel
};
ENUM_NAMES(Blend, Opaque, Cutout, Alpha, Additive, Darken, Lighten)

/// Whether it hides what lies behind.
constexpr bool IsSolid(Blend blend) {
    return blend == Blend::Opaque || blend == Blend::Cutout;
}

}  // namespace gobble
