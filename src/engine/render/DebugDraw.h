#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gobble {

class Painter;
struct View;

/// Lines and fills for developers, shown over the world for the frame in which they are asked for.
class DebugDraw {
public:
    enum class Space { World, Screen };

    /// The width is in pixels in either space.
    static void Line(Vec3 from, Vec3 to, const Color& color, float width = 1.0f, Space space = Space::World);

    /// Fills a fan of triangles around the first point.
    static void Fill(std::span<const Vec3> points, const Color& color, Space space = Space::World);

    /// Draws this frame's shapes with a painter of screen pixels; those in the world need the camera's view.
    static void Draw(Painter& painter, const View* world);
    static void Clear();
};

}  // namespace gobble
