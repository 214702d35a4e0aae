#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace gobble {

/// A text that stands in the world, aligned on its object. Lengths are local units.
class WorldText final : public Renderer {
public:
    std::string text;
    Asset<Font> font;  // none for the game's own
    float fontSize = 1.0f;
    Color color = kWhite;
    float outlineWidth = 0.0f;
    Color outlineColor = kBlack;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float wrapWidth = 0.0f;  // zero for no wrapping

    Color GetColor() const override { return color; }
    void SetColor(const Color& newColor) override { color = newColor; }

private:
    void Draw(Painter& painter) override;

    SCENE_FIELDS(WorldText, text, font, fontSize, color, outlineWidth, outlineColor, horizontalAlign, verticalAlign,
                 wrapWidth)
};

}  // namespace gobble
