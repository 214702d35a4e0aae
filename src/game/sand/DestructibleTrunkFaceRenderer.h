#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "game/sand/IClip.h"

namespace gobble {
class Material;
class RenderTexture;
}  // namespace gobble

namespace gobble::game {

/// Keeps the mask through which the face of a sand piece is drawn. White is sand.
class DestructibleTrunkFaceRenderer final : public Component {
public:
    /// Its passes 0 and 1 erase; 2 and 3 add.
    Asset<Material> brushMaterial;

    const Asset<RenderTexture>& GetRenderTexture();

    /// The mesh is in world units; the mask lies from `offset` to `offset + trunkSize`.
    void DrawBrushInTrunkSpace(const Mesh& mesh, Vec2 offset, Vec2 trunkSize, ClipType clipType);

private:
    void OnValidate() const override;

    Asset<RenderTexture> _renderTexture;

    SCENE_FIELDS(DestructibleTrunkFaceRenderer, brushMaterial)
};

}  // namespace gobble::game
