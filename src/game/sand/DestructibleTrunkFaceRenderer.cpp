/*
 * Paints cuts and additions of sand into a square mask texture by drawing the given mesh with the
 * brush material. The texture is created on first use and filled with white, so a piece starts out
 * as full sand.
 */
#include "game/sand/DestructibleTrunkFaceRenderer.h"

#include "engine/core/Error.h"
#include "engine/render/RenderTexture.h"

namespace gobble::game {
namespace {

constexpr int kMaskSide = 1024;
constexpr int kFirstErasePass = 0;
constexpr int kFirstAddPass = 2;

}  // namespace

const Asset<RenderTexture>& DestructibleTrunkFaceRenderer::GetRenderTexture() {
    if (!_renderTexture) {
        _renderTexture = std::make_shared<RenderTexture>(kMaskSide, kMaskSide);
        _renderTexture->Clear(kWhite);
    }
    return _renderTexture;
}

void DestructibleTrunkFaceRenderer::DrawBrushInTrunkSpace(const Mesh& mesh, Vec2 offset, Vec2 trunkSize,
                                                          ClipType clipType) {
    if (!brushMaterial) return;
    brushMaterial->vectors["_ScaleOffset"] = Vec4(offset, trunkSize);
    // Sub takes passes 0 and 1, and any other clip type takes 2 and 3. The second draw relies on
    // each pair being adjacent in the material.
    const int firstPass = clipType == ClipType::Sub ? kFirstErasePass : kFirstAddPass;
    GetRenderTexture()->Draw(mesh, *brushMaterial, firstPass);
    GetRenderTexture()->Draw(mesh, *brushMaterial, firstPass + 1);
}

void DestructibleTrunkFaceRenderer::OnValidate() const {
    if (!brushMaterial) throw ArgumentError("brushMaterial is missing");
}

}  // namespace gobble::game
