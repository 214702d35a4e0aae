#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Blend.h"
#include "engine/render/View.h"

namespace gobble {

class Font;
class Material;
class Mesh;
class Sprite;
class Texture;
struct TextLayout;
struct TextStyle;

namespace detail {
class TriangleBatch;
}

/// The widths of a nine-slice sprite's edges, in the art's pixels.
struct Borders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// Draws in call order into the picture being made, joining neighbours that share a texture into one batch.
/// Rectangles lie in the plane z = 0 of the current transform. Colours are given with plain alpha.
class Painter {
public:
    static constexpr Rect kWhole{0, 0, 1, 1};

    explicit Painter(const View& view);
    ~Painter();

    const View& GetView() const { return _view; }

    /// From the space of the calls that follow to the world, which for an overlay is screen pixels.
    void SetTransform(const Mat4& localToWorld) { _transform = localToWorld; }

    /// For everything but meshes, whose material decides. Each renderer and overlay starts with Alpha.
    void SetBlend(Blend blend) { _blend = blend; }

    /// Until the matching PopClip, draws only inside the screen box around `rect` and inside every earlier clip.
    void PushClip(const Rect& rect);
    void PopClip();

    void DrawRect(const Rect& rect, const Color& color);
    void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, const Color& tint);

    /// Fits the sprite to `rect` and shows `part` of it, given in fractions from the bottom left.
    void DrawSprite(Sprite& sprite, const Rect& rect, const Color& tint, const Rect& part = kWhole);

    /// Stretches only the middle. One pixel of the art's edges covers `borderScale` units, or less if they do not fit.
    void DrawSlicedSprite(Sprite& sprite, const Rect& rect, const Borders& borders, float borderScale,
                          const Color& tint);

    /// Fits the sprite to `rect` and shows a fan of triangles around the first point; points are in fractions.
    void DrawSpriteFan(Sprite& sprite, const Rect& rect, std::span<const Vec2> points, const Color& tint);

    /// Aligns the lines in `rect` as the style says; what does not fit spills over.
    void DrawText(Font& font, const TextLayout& layout, const TextStyle& style, const Rect& rect);

    /// Fills a fan of triangles around the first point.
    void DrawFan(std::span<const Vec3> points, const Color& color);

    /// Draws every pass of the material.
    void DrawMesh(const Mesh& mesh, const Material& material);

    /// Hands the open batch to the driver.
    void Flush();

private:
    Vec3 ToWorld(Vec2 local) const;
    Vec2 ToScreen(Vec2 local) const;

    /// The longer on screen of a length along x and a length along y, at the middle of `rect`.
    float PixelLength(const Rect& rect, Vec2 lengths) const;
    void UseSprite(Sprite& sprite, const Rect& rect, Vec2 unitsPerArtPixel);
    void AddQuad(const Rect& rect, const Rect& uv, const Color& tint);
    void ApplyClip();

    View _view;
    Mat4 _transform{1.0f};
    Blend _blend = Blend::Alpha;
    std::vector<Rect> _clips;
    std::unique_ptr<detail::TriangleBatch> _batch;
};

}  // namespace gobble
