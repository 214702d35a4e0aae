#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace gobble {

/// Reads vector art.
class Svg {
public:
    /// The size that the root element declares, found without rasterising. Nothing when it is not a whole SVG.
    static std::optional<Vec2> SizeOf(std::string_view svg);

    /// Fills the given size exactly, stretching the art if it must. Empty on failure.
    static Image Rasterise(std::string_view svg, int width, int height);
};

}  // namespace gobble
