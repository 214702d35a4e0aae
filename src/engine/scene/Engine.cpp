/*
 * Drives the process from start to shutdown and fixes the order of work within a frame. Subsystems
 * add actions to phases with On, and RunFrame runs those phases in between the component hooks,
 * the routines and the removal of destroyed objects. Initialize has to come first, then Launch,
 * then a RunFrame for each frame, and Shutdown last. The flags for focus, cover and quitting are
 * shared by the whole file; the cover flag decides which parts of a frame run.
 */
#include "engine/scene/Engine.h"

#include <deque>
#include <map>

#include "engine/core/BuildFacts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace gobble {
namespace {

EngineOptions launchOptions;
bool hasWindowFocus = true;
bool isCovered = false;
bool isQuitting = false;

// A deque, because work may add more work while it runs.
template <class Phase>
std::deque<Action>& WorkOf(Phase phase) {
    // Each phase enum gets its own instance of this function, and so its own map.
    static std::map<Phase, std::deque<Action>> work;
    return work[phase];
}

template <class Phase>
void Run(Phase phase) {
    const std::deque<Action>& work = WorkOf(phase);
    // The size is read again on each pass, so work added to this phase meanwhile still runs in
    // this round. Appending to a deque leaves the reference to the running action valid.
    for (size_t i = 0; i < work.size(); ++i) Guarded(work[i]);
}

void RunPhysicsStep() {
    Run(FramePhase::BeforePhysicsStep);
    Lifecycle::RunStarts();
    Lifecycle::Run(Lifecycle::Tick::PhysicsStep);
    Run(FramePhase::Simulate);
    RoutineScheduler::Resume(ResumePoint::PhysicsStep);
    // Flushed after every step, so that the next step of the same frame no longer meets what this
    // one destroyed.
    Lifecycle::FlushDestroyed();
}

void RunGameLogic() {
    Lifecycle::RunStarts();
    Lifecycle::Run(Lifecycle::Tick::Frame);
    RoutineScheduler::Resume(ResumePoint::Frame);
    Run(FramePhase::Animate);
    // Components that came up during OnFrame, routines or animation get their OnStart here, before
    // their first OnLateFrame.
    Lifecycle::RunStarts();
    Lifecycle::Run(Lifecycle::Tick::LateFrame);
}

}  // namespace

void Engine::Initialize(EngineOptions options) {
    if (options.assetsFolder.empty()) options.assetsFolder = BuildFacts::AssetsFolder();
    std::error_code failure;
    std::filesystem::create_directories(options.dataFolder, failure);
    if (failure) {
        throw Error(fmt::format("Cannot make the data folder {}: {}", options.dataFolder.string(), failure.message()));
    }
    if (const int swept = Files::SweepDrafts(options.dataFolder)) {
        Log::Info("Removed {} unfinished writes that an earlier run left in the data folder", swept);
    }
    launchOptions = std::move(options);
    Random::Seed(launchOptions.seed);
    Assets::AddFolder(BuildFacts::GeneratedAssetsFolder());
    // Added last and therefore searched first: a file here wins over a generated one of the same
    // name.
    Assets::AddFolder(launchOptions.assetsFolder);
}

void Engine::Launch(std::string_view firstScene) {
    Run(LoadPhase::SubsystemRegistration);
    Run(LoadPhase::AfterAssembliesLoaded);
    Run(LoadPhase::BeforeSplashScreen);
    Scenes::SetActive(Scenes::LoadNow(firstScene));
    Run(LoadPhase::AfterFirstSceneLoaded);
}

void Engine::RunFrame(double realSeconds, bool draw) {
    Time::BeginFrame(realSeconds, isCovered);
    Run(FramePhase::Input);
    if (!isCovered) {
        Scenes::AdvanceOperations();
        Lifecycle::RunStarts();
        // The flag is tested again before each step, and again further down, because any work or
        // hook may suspend the game in the middle of a frame.
        while (!isCovered && Time::BeginPhysicsStep()) {
            RunPhysicsStep();
            Time::EndPhysicsStep();
        }
        Run(FramePhase::AfterPhysics);
    }
    Run(FramePhase::Pointer);
    if (!isCovered) RunGameLogic();
    // Clears away what the game logic destroyed before Present and Draw run. The second flush
    // takes what those phases and the end-of-frame routines destroyed.
    Lifecycle::FlushDestroyed();
    Run(FramePhase::Present);
    if (draw) Run(FramePhase::Draw);
    if (!isCovered) RoutineScheduler::Resume(ResumePoint::EndOfFrame);
    Lifecycle::FlushDestroyed();
}

void Engine::Shutdown() {
    // Set first, so that hooks called during the shutdown can see it. The cache is released after
    // the scenes are unloaded, and the subsystems stop last, when no object needs them.
    isQuitting = true;
    Lifecycle::NotifyQuit();
    Scenes::UnloadEverything();
    RoutineScheduler::DropFinished();
    Assets::ReleaseAll();
    Run(FramePhase::Shutdown);
}

void Engine::On(FramePhase phase, Action work) {
    WorkOf(phase).push_back(std::move(work));
}

void Engine::On(LoadPhase phase, Action work) {
    WorkOf(phase).push_back(std::move(work));
}

const EngineOptions& Engine::Options() {
    return launchOptions;
}

bool Engine::HasFocus() {
    return hasWindowFocus && !isCovered;
}

void Engine::SetFocus(bool hasFocus) {
    // While covered, the change is only stored. SetSuspended reports the focus on uncovering, if
    // the window has it then.
    if (std::exchange(hasWindowFocus, hasFocus) != hasFocus && !isCovered) Lifecycle::NotifyFocus(hasFocus);
}

bool Engine::IsSuspended() {
    return isCovered;
}

void Engine::SetSuspended(bool isSuspended) {
    // The new state is stored before anyone is told, so a hook that asks IsSuspended or HasFocus
    // gets the new answer. Repeating the current state does nothing.
    if (std::exchange(isCovered, isSuspended) == isSuspended) return;
    if (hasWindowFocus) Lifecycle::NotifyFocus(!isSuspended);
    Lifecycle::NotifyPause(isSuspended);
    Guarded([isSuspended] { OnSuspendedChanged.Raise(isSuspended); });
}

void Engine::Quit() {
    isQuitting = true;
}

bool Engine::IsQuitting() {
    return isQuitting;
}

}  // namespace gobble
