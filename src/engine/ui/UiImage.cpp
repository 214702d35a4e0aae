/*
 * Paints a sprite, a plain colour or a video picture into a rectangle. An image first settles the
 * rectangle it would cover when full, then shows a share of it: as a fan for a radial fill,
 * otherwise as a plain, cut or sliced rectangle. The video takes only the step that keeps the
 * picture's shape.
 */
#include "engine/ui/UiImage.h"

#include "engine/media/VideoPlayer.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace gobble {
namespace {

/// The largest rectangle of this shape in the middle of `rect`.
Rect FitInside(const Rect& rect, Vec2 shape) {
    // A shape without extent would divide by zero, so it gets the whole rectangle.
    if (shape.x <= 0 || shape.y <= 0) return rect;
    // The tighter axis decides: a 50 by 50 shape in 200 by 100 is scaled by 2, not 4, and covers
    // 100 by 100.
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// A fan that sweeps the unit square clockwise from the top.
std::vector<Vec2> Sweep(float turns) {
    constexpr float kEighth = 0.125f;  // of a turn: a step that meets every corner
    const Vec2 centre(0.5f);
    const auto onEdge = [centre](float turn) {
        // Sine for x and cosine for y start at the top and run clockwise.
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the longer component pushes the point from the circle out to the square's
        // edge: an eighth of a turn, about (0.71, 0.71), lands on the corner (1, 1).
        return centre + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> points{centre};
    // For 0.3 turns this adds 0, 0.125 and 0.25, and the line after it the exact end. A full turn
    // closes at the top, where it began.
    for (float turn = 0; turn < turns; turn += kEighth) points.push_back(onEdge(turn));
    points.push_back(onEdge(turns));
    return points;
}

void PaintSweep(Painter& painter, Sprite* sprite, const Rect& rect, float turns, const Color& color) {
    const std::vector<Vec2> fan = Sweep(turns);
    if (sprite) return painter.DrawSpriteFan(*sprite, rect, fan, color);
    std::vector<Vec3> points;
    points.reserve(fan.size());
    // Without a sprite the fan is drawn by position, so the unit square is stretched over the
    // rectangle here.
    for (const Vec2& point : fan) points.emplace_back(rect.Min() + rect.Size() * point, 0);
    painter.DrawFan(points, color);
}

}  // namespace

void UiImage::Paint(Painter& painter, const Rect& rect, const Color& tint) {
    // Put this way round, the test also turns away NaN, which a plain `<= 0` would let through.
    if (!(fillAmount > 0)) return;
    const float amount = Clamp01(fillAmount);
    const Color shade = color * tint;
    const Rect whole = sprite && preserveAspect ? FitInside(rect, sprite->Size()) : rect;
    if (fill == Fill::Radial) return PaintSweep(painter, sprite.get(), whole, amount, shade);

    // The filled part starts at the left or at the bottom, as it is measured from the rectangle's
    // Min().
    const Vec2 part = fill == Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    const Rect filled = Rect::FromCorners(whole.Min(), whole.Min() + whole.Size() * part);
    if (!sprite) {
        painter.DrawRect(filled, shade);
    } else if (border.Total() == Vec2(0)) {
        // Gets the whole rectangle and the part to show, so a half-filled picture is cut and not
        // squeezed.
        painter.DrawSprite(*sprite, whole, shade, {0, 0, part.x, part.y});
    } else {
        // Shortened rather than cut, so that a bar keeps its round end.
        const Borders borders{border.left, border.bottom, border.right, border.top};
        painter.DrawSlicedSprite(*sprite, filled, borders, borderScale, shade);
    }
}

void VideoImage::Paint(Painter& painter, const Rect& rect, const Color& tint) {
    // Without a player or a picture nothing is painted, not even the colour.
    const Asset<Texture> picture = player ? player->Picture() : nullptr;
    if (picture) painter.DrawTexture(picture, preserveAspect ? FitInside(rect, picture->Size()) : rect, color * tint);
}

}  // namespace gobble
