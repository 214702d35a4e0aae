#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace gobble::mox {

/// Copies of a 2D vector with something changed.
class Vector2Extension {
public:
    static Vec2 SetX(const Vec2& vector, float x) { return {x, vector.y}; }
    static Vec2 SetY(const Vec2& vector, float y) { return {vector.x, y}; }
    /// Halves go to the even neighbour.
    static Vec2 Round(const Vec2& vector) { return {std::nearbyint(vector.x), std::nearbyint(vector.y)}; }
    /// Toward zero, despite the name: -1.5 gives -1.
    static Vec2 Floor(const Vec2& vector) { return {std::trunc(vector.x), std::trunc(vector.y)}; }
};

}  // namespace gobble::mox
