#pragma once

#include "engine/render/Renderer.h"

namespace gobble {

/// Something coloured that fills its object's rectangle on a canvas.
class Graphic : public Renderer {
public:
    Color color = kWhite;
    /// Whether it catches touches; it does so even when it is wholly see-through.
    bool blocksPointer = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& newColor) override { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Like Render, under the tint of the groups above it.
    void RenderTinted(Painter& painter, const Color& tint);

protected:
    /// `tint` is yet to be multiplied by the graphic's own colour.
    virtual void Paint(Painter& painter, const Rect& rect, const Color& tint) = 0;

private:
    void Draw(Painter& painter) final { RenderTinted(painter, kWhite); }

    SCENE_FIELDS(Graphic, color, blocksPointer)
};

}  // namespace gobble
