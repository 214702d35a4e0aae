#include "bench/BusiestLevel.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/screens/FailController.h"
#include "game/screens/TransitionController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kPatience = 60;  // simulated seconds
constexpr int64_t kFinger = 0;
constexpr float kFingerMove = 9 * kFrame;  // world units a frame, as a quick finger

using Stopwatch = std::chrono::steady_clock;

double Milliseconds(Stopwatch::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

bool IsInPlay() {
    const Ref<LevelFlowController> flow = GameManager::Get<LevelFlowController>();
    return flow && flow->LevelState() == LevelState::Play && !UIManager::Get<TransitionController>()->Active &&
           !UIManager::Get<FailController>()->Active;
}

void RunUntilInPlay() {
    for (int frames = static_cast<int>(kPatience / kFrame); !IsInPlay(); --frames) {
        if (frames == 0) throw std::runtime_error("the level did not come into play");
        Engine::RunFrame(kFrame);
    }
}

/// Launches the game once, straight into the level, and waits until it can be played.
void EnterLevel(const std::string& level) {
    static bool isLaunched = false;
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    if (!std::exchange(isLaunched, true)) {
        GameSettings::NameSceneToLoad = level;
        Engine::Launch(Scenes::kBootScene);
    }
    RunUntilInPlay();
}

/// Rows across the sand below the start, from wall to wall, in steps of one frame's move.
std::vector<Vec2> FingerPath() {
    std::vector<Vec2> path;
    float direction = 1;
    for (float y = 3; y > -10; y -= 2.5f, direction = -direction) {
        for (float x = -7; x <= 7; x += kFingerMove) path.emplace_back(direction * x, y);
    }
    return path;
}

Vec2 OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(Vec3(world, 0));
}

/// One whole drawn frame of the level, while a finger drags through its sand.
void Frame(benchmark::State& state, const std::string& level) {
    EnterLevel(level);
    const std::vector<Vec2> path = FingerPath();
    size_t next = path.size();
    Stopwatch::duration logic{};
    Stopwatch::duration draw{};
    Graphics::DrawOffscreen();  // compiles the shaders
    for (auto _ : state) {
        if (next == path.size() || !IsInPlay()) {
            state.PauseTiming();
            if (next != path.size()) InputQueue::FingerUp(kFinger, OnScreen(path[next - 1]));
            // Straight to a fresh copy of the level, past the restart's advert.
            LevelControlManager::Get<FairPathsLevelController>()->ReloadCurrentScene();
            Engine::RunFrame(kFrame);
            RunUntilInPlay();
            next = 0;
            InputQueue::FingerDown(kFinger, OnScreen(path[next++]));
            Engine::RunFrame(kFrame);
            state.ResumeTiming();
        }
        InputQueue::FingerMove(kFinger, OnScreen(path[next++]));
        const Stopwatch::time_point start = Stopwatch::now();
        Engine::RunFrame(kFrame);
        const Stopwatch::time_point drawing = Stopwatch::now();
        Graphics::DrawOffscreen();
        logic += drawing - start;
        draw += Stopwatch::now() - drawing;
    }
    // Where the frame goes: the game's own work, and the picture.
    state.counters["logic_ms"] = benchmark::Counter(Milliseconds(logic), benchmark::Counter::kAvgIterations);
    state.counters["draw_ms"] = benchmark::Counter(Milliseconds(draw), benchmark::Counter::kAvgIterations);
    InputQueue::FingerUp(kFinger, OnScreen(path[next - 1]));
    Engine::RunFrame(kFrame);
}

/// Loading the level beside the boot scene: reading its file, building its objects and starting them.
void LevelLoad(benchmark::State& state, const std::string& level) {
    EnterLevel(level);
    for (auto _ : state) {
        state.PauseTiming();
        Scenes::Unload(level);
        while (Scenes::Loaded(level)) Engine::RunFrame(0);
        state.ResumeTiming();
        Scenes::LoadNow(level);
        Engine::RunFrame(0);
    }
}

}  // namespace

void RegisterBusiestLevel(const std::string& level) {
    benchmark::RegisterBenchmark("Frame/busiest", Frame, level)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("LevelLoad/busiest", LevelLoad, level)->Unit(benchmark::kMillisecond);
}

}  // namespace gobble::game
