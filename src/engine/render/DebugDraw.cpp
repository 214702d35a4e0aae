/*
 * Collects lines and fills in one shared list and paints them as fans in screen pixels. `Draw`
 * leaves the list as it is, so shapes come back on the next call until `Clear` empties it.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Painter.h"

namespace gobble {
namespace {

struct Shape {
    std::vector<Vec3> points;
    Color color;
    DebugDraw::Space space;
    float lineWidth;  // zero for a fill
};

std::vector<Shape>& Shapes() {
    static std::vector<Shape> shapes;
    return shapes;
}

void DrawLine(Painter& painter, Vec3 from, Vec3 to, const Shape& shape) {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to) return;
    const Vec3 along = glm::normalize(to - from);
    // At right angles to the line, half its width long: from (0, 0) to (10, 0) at width 4 it is
    // (0, 2), and the corners lie at y = -2 and 2.
    const Vec3 side = Vec3(-along.y, along.x, 0.0f) * (shape.lineWidth * 0.5f);
    painter.DrawFan(std::array{from - side, from + side, to + side, to - side}, shape.color);
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, const Color& color, float width, Space space) {
    // A width of zero must not get in, as it marks a fill.
    if (width > 0.0f) Shapes().push_back({{from, to}, color, space, width});
}

void DebugDraw::Fill(std::span<const Vec3> points, const Color& color, Space space) {
    Shapes().push_back({{points.begin(), points.end()}, color, space, 0.0f});
}

void DebugDraw::Draw(Painter& painter, const View* world) {
    for (const Shape& shape : Shapes()) {
        const View* view = shape.space == Space::World ? world : &painter.GetView();
        const auto isSeen = [view](Vec3 point) { return view->PixelsPerUnit(point) > 0.0f; };
        // The null check must come first, since `isSeen` dereferences the view. One unseen point
        // drops the whole shape; nothing is clipped.
        if (view == nullptr || !std::ranges::all_of(shape.points, isSeen)) continue;
        std::vector<Vec3> pixels;
        for (const Vec3& point : shape.points) pixels.emplace_back(view->ToScreen(point), 0.0f);
        if (shape.lineWidth > 0.0f) {
            DrawLine(painter, pixels[0], pixels[1], shape);
        } else {
            painter.DrawFan(pixels, shape.color);
        }
    }
}

void DebugDraw::Clear() {
    Shapes().clear();
}

}  // namespace gobble
