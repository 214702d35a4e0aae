/*
 * Turns rectangles, sprites, text and fans into world-space triangles and collects them in one
 * batch. Each of these calls first tells the batch its texture and blend, then adds corners that
 * the current transform has already moved, so a later SetTransform does not affect them. Meshes
 * bypass the batch, and clips are driver state, so both flush it first to keep the call order.
 * Sprites and text also measure their size on screen, to pick a raster that suits it.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleBatch.h"

namespace gobble {
namespace {

constexpr float kSmallestText = 2.0f;  // pixels
// No text raster is asked for above this size; larger text is stretched from it.
constexpr float kLargestTextRaster = 362.0f;

Vec2 PointIn(const Rect& rect, Vec2 fractions) {
    return rect.Min() + rect.Size() * fractions;
}

// Only a size of exactly zero counts as empty; negative sizes pass, and SliceLines allows for
// them.
bool IsInvisible(const Rect& rect, const Color& tint) {
    return tint.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f;
}

/// The four grid lines of a nine-slice along one axis, shrinking the edges alike if they would overlap.
std::array<float, 4> SliceLines(float start, float length, float firstEdge, float lastEdge) {
    const float edges = firstEdge + lastEdge;
    // For length 10 with edges 8 and 12, fit is 0.5 and the lines fall at 0, 4, 4 and 10 from the
    // start. A negative length makes fit negative, so the edges still point inward. With no edges
    // and no length the first branch is not taken, which avoids dividing by zero.
    const float fit = edges > std::abs(length) ? length / edges : std::copysign(1.0f, length);
    return {start, start + firstEdge * fit, start + length - lastEdge * fit, start + length};
}

float FractionOf(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float FractionOf(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

Painter::Painter(const View& view) : _view(view), _batch(std::make_unique<detail::TriangleBatch>(view)) {}

Painter::~Painter() {
    // The last triangles must go out while the scissor box still applies; it is then switched off
    // for whatever draws next.
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void Painter::PushClip(const Rect& rect) {
    Vec2 lower = ToScreen(rect.Min());
    Vec2 upper = lower;
    // All four corners are needed, because under a turned transform any of them can be the
    // outermost on screen.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = ToScreen(PointIn(rect, corner));
        lower = glm::min(lower, point);
        upper = glm::max(upper, point);
    }
    // Clamping both corners to the enclosing clip means that a nested clip can only shrink: 80 to
    // 150 inside 0 to 100 becomes 80 to 100. A rectangle wholly outside collapses to no area, and
    // nothing is drawn until it is popped.
    const Rect outer = _clips.empty() ? Rect::FromCorners(Vec2(0.0f), _view.size) : _clips.back();
    const auto inside = [&outer](Vec2 point) { return glm::clamp(glm::round(point), outer.Min(), outer.Max()); };
    _clips.push_back(Rect::FromCorners(inside(lower), inside(upper)));
    ApplyClip();
}

void Painter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void Painter::DrawRect(const Rect& rect, const Color& color) {
    DrawTexture(nullptr, rect, color);
}

void Painter::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, const Color& tint) {
    if (IsInvisible(rect, tint)) return;
    _batch->Use({.texture = texture, .blend = _blend});
    AddQuad(rect, kWhole, tint);
}

void Painter::DrawSprite(Sprite& sprite, const Rect& rect, const Color& tint, const Rect& part) {
    if (IsInvisible(rect, tint)) return;
    UseSprite(sprite, rect, rect.Size() / sprite.Size());
    // The same part cuts both the rectangle and the texture, so the sprite is uncovered rather
    // than squeezed: a quarter of a 100-unit width draws 25 units.
    AddQuad(Rect::FromCorners(PointIn(rect, part.Min()), PointIn(rect, part.Max())), part, tint);
}

void Painter::DrawSlicedSprite(Sprite& sprite, const Rect& rect, const Borders& borders, float borderScale,
                               const Color& tint) {
    if (IsInvisible(rect, tint)) return;
    UseSprite(sprite, rect, Vec2(borderScale));
    const Vec2 art = sprite.Size();
    const auto xs = SliceLines(rect.x, rect.width, borders.left * borderScale, borders.right * borderScale);
    const auto ys = SliceLines(rect.y, rect.height, borders.bottom * borderScale, borders.top * borderScale);
    // Texture fractions use the borders in art pixels, without borderScale: a border of 8 in art
    // 32 wide ends at 0.25.
    const auto us = SliceLines(0.0f, 1.0f, borders.left / art.x, borders.right / art.x);
    const auto vs = SliceLines(0.0f, 1.0f, borders.bottom / art.y, borders.top / art.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                    Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), tint);
        }
    }
}

void Painter::DrawSpriteFan(Sprite& sprite, const Rect& rect, std::span<const Vec2> points, const Color& tint) {
    if (IsInvisible(rect, tint)) return;
    UseSprite(sprite, rect, rect.Size() / sprite.Size());
    // Points 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3. Fewer than three points draw nothing.
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec2& point : {points[0], points[i - 1], points[i]}) {
            _batch->Add(ToWorld(PointIn(rect, point)), point, tint);
        }
    }
}

void Painter::DrawText(Font& font, const TextLayout& layout, const TextStyle& style, const Rect& rect) {
    const float shownSize = PixelLength(rect, Vec2(style.size));
    // Written as a negated comparison so that a NaN size is skipped too.
    if (style.color.a <= 0.0f || !(shownSize >= kSmallestText)) return;
    const float rasterSize = std::round(std::min(detail::RasterSize(shownSize), kLargestTextRaster));
    const float unitsPerTexel = style.size / rasterSize;
    const int outlineTexels =
        style.outlineWidth > 0.0f ? std::max(1L, std::lround(style.outlineWidth / unitsPerTexel)) : 0;
    Color outline = style.outlineColor;
    // The outline fades together with the text.
    outline.a *= style.color.a;

    // The block's upper edge, as y runs upward. In a rectangle 10 high at y = 0, a middle-aligned
    // block 4 high starts at 7. Spare space may be negative, and then the text spills over.
    float top = rect.y + (rect.height - layout.size.y) * FractionOf(style.verticalAlign) + layout.size.y;
    for (const TextLayout::Line& line : layout.lines) {
        const Font::Raster raster = font.Rasterise(line.text, static_cast<int>(rasterSize), outlineTexels);
        if (raster.texture) {
            // Fitted to the measured box, so that a text keeps its place and width from one raster size to the next.
            const float left = rect.x + (rect.width - line.width) * FractionOf(style.horizontalAlign);
            const Vec2 box(line.width, layout.lineHeight);
            // Converts the raster's margin from texels to units. A texture 104 wide with margin 2
            // and a box 50 wide gives 2 * 50 / 100 = 1 unit, which is added outside the box.
            const Vec2 margin = raster.margin * box / (raster.texture->Size() - 2.0f * raster.margin);
            const Vec2 lower(left, top - box.y);
            _batch->Use({raster.texture, _blend, true, detail::Premultiplied(outline)});
            AddQuad(Rect::FromCorners(lower - margin, lower + box + margin), kWhole, style.color);
        }
        top -= layout.lineAdvance;
    }
}

void Painter::DrawFan(std::span<const Vec3> points, const Color& color) {
    _batch->Use({.texture = nullptr, .blend = _blend});
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec3& point : {points[0], points[i - 1], points[i]}) {
            _batch->Add(Vec3(_transform * Vec4(point, 1.0f)), Vec2(0.0f), color);
        }
    }
}

void Painter::DrawMesh(const Mesh& mesh, const Material& material) {
    // Shapes queued earlier must reach the driver before the mesh, or they would cover it.
    Flush();
    for (int pass = 0; pass < material.PassCount(); ++pass) material.Draw(mesh, pass, _view, _transform);
}

void Painter::Flush() {
    _batch->Flush();
}

Vec3 Painter::ToWorld(Vec2 local) const {
    return Vec3(_transform * Vec4(local, 0.0f, 1.0f));
}

Vec2 Painter::ToScreen(Vec2 local) const {
    return _view.ToScreen(ToWorld(local));
}

float Painter::PixelLength(const Rect& rect, Vec2 lengths) const {
    // Turning is left out, so that a spinning sprite keeps one raster.
    const float alongX = glm::length(Vec3(_transform[0])) * std::abs(lengths.x);
    // The length of a transform column is the scale along that axis. Scales of 2 and 1 with
    // lengths 3 and 1 give 6 and 1, so 6 is converted to pixels.
    const float alongY = glm::length(Vec3(_transform[1])) * std::abs(lengths.y);
    return std::max(alongX, alongY) * _view.PixelsPerUnit(ToWorld(rect.Center()));
}

void Painter::UseSprite(Sprite& sprite, const Rect& rect, Vec2 unitsPerArtPixel) {
    _batch->Use({.texture = sprite.TextureFor(PixelLength(rect, unitsPerArtPixel)), .blend = _blend});
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, const Color& tint) {
    // Checked again for each piece, since a visible nine-slice can have cells without width or
    // height.
    if (IsInvisible(rect, tint)) return;
    // Two triangles, both clockwise when the rectangle is seen with x to the right and y up.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        _batch->Add(ToWorld(PointIn(rect, corner)), PointIn(uv, corner), tint);
    }
}

void Painter::ApplyClip() {
    // Triangles already queued belong to the previous clip, so they go out before the scissor box
    // changes.
    Flush();
    detail::SetCapability(GL_SCISSOR_TEST, !_clips.empty());
    if (_clips.empty()) return;
    const IVec2 origin(_clips.back().Min());
    const IVec2 extent(_clips.back().Size());
    glScissor(origin.x, origin.y, extent.x, extent.y);
}

}  // namespace gobble
