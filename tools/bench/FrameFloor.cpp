/*
 * Times Graphics::DrawOffscreen alone on a small stage built by hand: a camera, a sprite at the
 * back and a masked quad in front of it. The stage is built and drawn once before the timed loop,
 * and no engine frame runs between the timed draws, so game logic stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

constexpr int kMaskSide = 1024;
constexpr float kCameraDistance = 35.0f;
const Vec3 kCoveringScale{20, 42, 1};

Ref<SceneObject> AddPlane(SceneObject& stage, float z) {
    const Ref<SceneObject> plane = SceneObject::Create("Plane", stage.GetTransform());
    plane->GetTransform().SetLocalPosition({0, 0, z});
    plane->GetTransform().SetLocalScale(kCoveringScale);
    return plane;
}

Ref<SceneObject> BuildStage() {
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    const Ref<SceneObject> eye = SceneObject::Create("Eye", stage->GetTransform());
    eye->GetTransform().SetLocalPosition({0, 0, -kCameraDistance});
    eye->AddComponent<Camera>();

    // With the camera at z = -35 looking along z, this plane at 0.5 lies just behind the face at
    // 0.
    AddPlane(*stage, 0.5f)->AddComponent<SpriteRenderer>()->sprite = std::make_shared<Sprite>(
        R"(<svg width="100" height="100"><rect width="100" height="100" fill="#603820"/></svg>)", Vec2(100));

    // The mask is filled once here and not drawn to again, so the timed frames include no mask
    // update.
    const auto mask = std::make_shared<RenderTexture>(kMaskSide, kMaskSide);
    mask->Clear(kWhite);
    const Ref<SceneObject> face = AddPlane(*stage, 0.0f);
    face->AddComponent<MeshFilter>()->shape = MeshFilter::Shape::Quad;
    Material& material = face->AddComponent<MeshRenderer>()->OwnMaterial();
    material.shader = Assets::Load<Shader>("shaders/masked.glsl");
    material.textures["_MaskTex"] = mask;
    return stage;
}

/// The least that any frame of a level costs: a backdrop and one masked quad over the whole screen.
void FrameFloor(benchmark::State& state) {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    const Ref<SceneObject> stage = BuildStage();
    Graphics::DrawOffscreen();  // compiles the shaders
    for (auto _ : state) Graphics::DrawOffscreen();
    stage->Destroy();
    Engine::RunFrame(0.0);
}
// Process CPU time takes in work on other threads, while real time decides how many iterations
// run.
BENCHMARK(FrameFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace gobble
