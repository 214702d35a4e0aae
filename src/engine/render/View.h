#pragma once

#include "engine/core/Math.h"

namespace gobble {

/// A way of looking at the world through a picture of some size.
struct View {
    /// The view in which x and y are the picture's own pixels and z does not matter.
    static View OfPixels(Vec2 size);

    /// In pixels from the bottom left.
    Vec2 ToScreen(Vec3 world) const;

    /// How large things at that place appear; zero behind the eye.
    float PixelsPerUnit(Vec3 world) const;

    Mat4 worldToClip{1.0f};
    Vec2 size{1.0f};
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool hasDepth = false;  // whether solid things hide what lies behind them
};

}  // namespace gobble
