/*
 * Places a sprite's rectangle around its object and passes it to the painter, whole or in slices.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace gobble {

Rect SpriteRenderer::LocalRect() const {
    Vec2 shown = size;
    if (sprite) {
        const Vec2 art = sprite->Size();
        // Must precede the single-side cases: art of 200 by 100 gives 2 by 1 units, while a size
        // of (3, 0) skips this and becomes 3 by 1.5.
        if (shown == Vec2(0.0f)) shown = art / kArtPixelsPerUnit;
        if (shown.x == 0.0f) shown.x = shown.y * art.x / art.y;
        if (shown.y == 0.0f) shown.y = shown.x * art.y / art.x;
    }
    return {-pivot.x * shown.x, -pivot.y * shown.y, shown.x, shown.y};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    painter.SetBlend(blend);
    if (border > 0.0f) {
        painter.DrawSlicedSprite(*sprite, LocalRect(), {border, border, border, border}, 1.0f / kArtPixelsPerUnit,
                                 color);
    } else {
        painter.DrawSprite(*sprite, LocalRect(), color);
    }
}

}  // namespace gobble
