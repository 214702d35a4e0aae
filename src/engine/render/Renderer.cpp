/*
 * Draws in the object's own space, resetting the blend afterwards in case Draw changed it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Painter.h"

namespace gobble {

void Renderer::Render(Painter& painter) {
    painter.SetTransform(GetTransform().LocalToWorld());
    painter.SetBlend(Blend::Alpha);
    Draw(painter);
    painter.SetBlend(Blend::Alpha);
}

}  // namespace gobble
