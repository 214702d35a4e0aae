#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace gobble {

/// A texture that meshes are drawn into; it has no depth buffer and starts clear black.
/// Each draw takes its mesh and material as they are at the call, but reaches the driver only when the texture is next
/// shown or read, or when too many are waiting. A run that shows nothing therefore pays almost nothing.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    void Clear(const Color& color);

    /// Draws one pass with identity matrices: the texture spans -1 to 1 unless the shader maps it otherwise.
    void Draw(const Mesh& mesh, const Material& material, int pass);

    /// The texels as they are stored. Empty when nothing can be drawn.
    Image Read();

    unsigned Prepare() override;

private:
    struct PendingDraw {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        int pass = 0;
    };

    void Allocate();
    void Forget();

    detail::GlObject _framebuffer{detail::GlObject::Kind::Framebuffer};
    std::optional<Color> _pendingClear = kClear;
    std::vector<PendingDraw> _pendingDraws;
    std::size_t _pendingBytes = 0;
};

}  // namespace gobble
