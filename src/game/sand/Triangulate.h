#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gobble::game {

/// Fills a clockwise outline with triangles by clipping its ears.
class Triangulate {
public:
    /// Three indices for each triangle; z is ignored. An anticlockwise outline of more than three points gives none.
    static std::vector<int> Execute(std::span<const Vec3> vertices);

    /// A point on an edge or a corner is outside.
    static bool TriangleContainsPoint(Vec2 p, Vec2 q, Vec2 r, Vec2 point);
    /// Also true for three points in a line.
    static bool TriangleIsClockwise(Vec2 p, Vec2 q, Vec2 r);
};

}  // namespace gobble::game
