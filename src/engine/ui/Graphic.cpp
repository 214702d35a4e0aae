/*
 * Points the painter at the object's own space with alpha blending, then lets the subclass paint
 * its rectangle, skipping graphics that are see-through or flattened.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace gobble {

void Graphic::RenderTinted(Painter& painter, const Color& tint) {
    const Vec3 scale = GetTransform().WorldScale();
    if (color.a <= 0 || scale.x == 0 || scale.y == 0) return;
    painter.SetTransform(GetTransform().LocalToWorld());
    painter.SetBlend(Blend::Alpha);
    Paint(painter, RectTransform::RectOf(GetTransform()), tint);
}

}  // namespace gobble
