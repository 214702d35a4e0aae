#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/Image.h"

namespace gobble {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ")";
}

/// Matches a pixel of about this colour; drivers round differently.
MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr int kTolerance = 4;
    return std::abs(arg.r - red) <= kTolerance && std::abs(arg.g - green) <= kTolerance &&
           std::abs(arg.b - blue) <= kTolerance;
}

}  // namespace gobble
