/*
 * Lays its text out afresh on each draw and hands it to the painter, with zero or negative widths
 * meaning no wrapping.
 */
#include "engine/render/WorldText.h"

#include "engine/render/Painter.h"

namespace gobble {

void WorldText::Draw(Painter& painter) {
    Font& face = font ? *font : Font::Default();
    const TextStyle style{fontSize, color, outlineWidth, outlineColor, horizontalAlign, verticalAlign};
    painter.DrawText(face, face.Layout(text, style, wrapWidth > 0.0f ? wrapWidth : Font::kNoWrap), style, Rect{});
}

}  // namespace gobble
