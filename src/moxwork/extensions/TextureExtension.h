#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gobble::mox {

/// Layout helpers for textures.
class TextureExtension {
public:
    static Rect GetRect(const Texture& texture, float x = 0.0f, float y = 0.0f, float scale = 1.0f) {
        const Vec2 size = texture.Size() * scale;
        return {x, y, size.x, size.y};
    }
};

}  // namespace gobble::mox
