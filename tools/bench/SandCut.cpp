#include <benchmark/benchmark.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/level/LevelControlManager.h"
#include "game/sand/DestructibleTrunk.h"
#include "game/sand/EraserController.h"
#include "game/sand/SandController.h"

namespace gobble::game {
namespace {

constexpr float kRadius = 1;
constexpr int kSegments = 20;
constexpr float kCameraDistance = 36;
const IVec2 kScreenful{20, 40};

struct Cut {
    Vec2 begin;
    Vec2 end;
};

/// Strokes across a screenful of standing sand, in moves 0.3 long.
std::vector<Cut> FingerCuts() {
    const Vec2 move = 0.3f * glm::normalize(Vec2(1, 0.07f));
    std::vector<Cut> cuts;
    for (float y = -18.4f; y < 17; y += 3.1f) {
        for (Vec2 point(-8, y); point.x < 8; point += move) cuts.push_back({point, point + move});
    }
    return cuts;
}

/// A level that has nothing but one piece of sand and the means to cut it.
class SandStage {
public:
    explicit SandStage(IVec2 size) : _root(SceneObject::Create("Stage")) {
        _root->AddComponent<LevelControlManager>();
        Add("Sand").AddComponent<SandController>();
        _eraser = Place("templates/sand/Eraser.yaml").GetComponent<EraserController>();
        _piece = Place("templates/sand/Sand.yaml").GetComponent<DestructibleTrunk>();
        _piece->GetTransform().SetLocalScale({size, 1});
        Place("templates/sand/Backdrop.yaml");
        Add("Eye").AddComponent<Camera>()->GetTransform().SetLocalPosition({0, 0, -kCameraDistance});
        Add("Body").AddComponent<RigidBody>()->SetKinematic(true);  // a world without bodies is not stepped
        Engine::RunFrame(0);
        Refresh();
    }

    ~SandStage() {
        _root->Destroy();
        Engine::RunFrame(0);
    }

    const DestructibleTrunk& Piece() const { return *_piece; }

    void Erase(const Cut& cut) {
        _eraser->CreateLongHole(cut.begin, cut.end, kRadius, kSegments, /*withEffect=*/true, /*byUser=*/true,
                                /*needSound=*/true);
        Refresh();
    }

private:
    SceneObject& Add(std::string name) { return *SceneObject::Create(std::move(name), _root->GetTransform()); }
    SceneObject& Place(std::string_view file) { return *Scenes::Template(file).Clone(_root->GetTransform()); }

    // The new shapes are built, and enter the world, only in a step. The walls that are drawn follow in the frame.
    void Refresh() {
        _piece->UpdateEdgeCollider();
        Simulation::Get().Step();
        _piece->UpdateVisibleWalls();
    }

    Ref<SceneObject> _root;
    Ref<EraserController> _eraser;
    Ref<DestructibleTrunk> _piece;
};

/// One move of a finger, from the shape to the refreshed collider and walls, without waiting for the mask to be drawn.
void SandCut(benchmark::State& state, IVec2 size) {
    const std::vector<Cut> cuts = FingerCuts();
    std::optional<SandStage> stage;
    while (state.KeepRunningBatch(std::ssize(cuts))) {
        state.PauseTiming();
        stage.emplace(size);
        state.ResumeTiming();
        for (const Cut& cut : cuts) stage->Erase(cut);
    }
}
BENCHMARK_CAPTURE(SandCut, 20x40, kScreenful)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SandCut, 60x120, IVec2(60, 120))->Unit(benchmark::kMicrosecond);

struct ClipperCall {
    Polygons subject;
    Polygon clip;
};

/// Notes the calls that a cut is about to need: one for each block with sand that the shape may touch.
void NoteCalls(const DestructibleTrunk& piece, const Cut& cut, std::vector<ClipperCall>& calls) {
    const Vec2 origin = piece.GetTransform().Position();
    HoleShape shape;
    shape.BuildCapsule(cut.begin - origin, cut.end - origin, kRadius, kSegments);
    const IVec2 first = shape.GetBounds().lowerPoint;
    const IVec2 last = shape.GetBounds().upperPoint;
    for (int i = first.x; i <= last.x; ++i) {
        for (int j = first.y; j <= last.y; ++j) {
            const Polygons& sand = piece.Block({i, j}).polygons;
            if (sand.empty() || !shape.CheckBlockOverlapping(Vec2(i, j) + 0.5f, 1)) continue;
            calls.push_back({sand, shape.GetVertices()});
        }
    }
}

/// The least that those moves can cost: their calls of Clipper.
void SandCutFloor(benchmark::State& state) {
    const std::vector<Cut> cuts = FingerCuts();
    std::vector<ClipperCall> calls;
    SandStage stage(kScreenful);
    for (const Cut& cut : cuts) {
        NoteCalls(stage.Piece(), cut, calls);
        stage.Erase(cut);
    }
    while (state.KeepRunningBatch(std::ssize(cuts))) {
        for (const ClipperCall& call : calls) {
            ClipperLib::Clipper clipper;
            clipper.AddPaths(call.subject, ClipperLib::ptSubject, true);
            clipper.AddPath(call.clip, ClipperLib::ptClip, true);
            Polygons result;
            clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(SandCutFloor)->Unit(benchmark::kMicrosecond);

/// A picture of a screenful of sand with four tunnels through it. Compare it with FrameFloor.
void SandFrame(benchmark::State& state) {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    SandStage stage(kScreenful);
    const std::vector<Cut> cuts = FingerCuts();
    for (const Cut& cut : std::span(cuts).first(cuts.size() / 3)) stage.Erase(cut);
    Engine::RunFrame(0);
    Graphics::DrawOffscreen();  // compiles the shaders
    for (auto _ : state) Graphics::DrawOffscreen();
}
BENCHMARK(SandFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace gobble::game
