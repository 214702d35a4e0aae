#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace gobble {

/// Shows a sprite in the plane of its object.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kArtPixelsPerUnit = 100.0f;

    Asset<Sprite> sprite;
    Color color = kWhite;
    Vec2 size{0.0f};      // in local units; a side left at zero follows the art's proportions, and both its own size
    Vec2 pivot{0.5f};     // the point of the sprite that lies on the object, in fractions from the bottom left
    float border = 0.0f;  // art pixels at each edge that keep their own size when the sprite is stretched
    Blend blend = Blend::Alpha;

    /// Where the sprite lies, in local units.
    Rect LocalRect() const;

    bool IsSolid() const override { return gobble::IsSolid(blend); }
    Color GetColor() const override { return color; }
    void SetColor(const Color& newColor) override { color = newColor; }

private:
    void Draw(Painter& painter) override;

    SCENE_FIELDS(SpriteRenderer, sprite, color, size, pivot, border, blend)
};

}  // namespace gobble
