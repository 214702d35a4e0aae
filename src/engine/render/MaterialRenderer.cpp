/*
 * Copies a material before a change if anything else holds it, and makes one when there is none.
 */
#include "engine/render/MaterialRenderer.h"

namespace gobble {

Material& MaterialRenderer::OwnMaterial() {
    if (!_material) _material = std::make_shared<Material>();
    if (_material.use_count() > 1) _material = std::make_shared<Material>(*_material);
    return *_material;
}

}  // namespace gobble
