#pragma once

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"

namespace gobble::game {

using IntPoint = ClipperLib::IntPoint;
using Polygon = ClipperLib::Path;
using Polygons = ClipperLib::Paths;

/// Converts between world units and the integer points that sand is clipped in.
class VectorEx {
public:
    static constexpr float float2int64 = 100000.0f;
    /// In world units. Far beyond any level, and far within what Clipper can hold.
    static constexpr float kWorldLimit = 1e6f;

    /// False also for what is not a number.
    static bool IsInRange(Vec2 point) { return std::abs(point.x) <= kWorldLimit && std::abs(point.y) <= kWorldLimit; }

    /// Truncates toward zero. What no integer can hold gives the smallest one.
    static ClipperLib::cInt ToInteger(float length);
    static IntPoint ToVector2i(Vec2 point) { return {ToInteger(point.x), ToInteger(point.y)}; }

    static Vec3 ToVector3f(const IntPoint& point) {
        return {static_cast<float>(point.X) / float2int64, static_cast<float>(point.Y) / float2int64, 0.0f};
    }
    static Vec3 ToVector3f(Vec2 point) { return {point, 0.0f}; }
};

}  // namespace gobble::game
