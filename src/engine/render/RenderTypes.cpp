/*
 * Registers the component types that draw or supply meshes, and has DebugDraw cleared in the input
 * phase. ProceduralMesh is abstract, so only its two concrete kinds are in the list.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallRender() {
    ComponentTypes::Register<Camera, ChamferBoxMesh, LineRenderer, MeshFilter, MeshRenderer, PyramidMesh,
                             SpriteRenderer, WorldText>();
    Engine::On(FramePhase::Input, DebugDraw::Clear);
}

}  // namespace gobble
