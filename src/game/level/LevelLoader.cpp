/*
 * Runs scene loads and unloads as routines that share one set of flags, events and one-time
 * callbacks. LoadScene and UnloadScene start their routine directly, while UnloadCurrentAndLoad
 * goes through Swap, which waits for a running load, unloads the current scene and then loads the
 * name requested last. Load and Unload both hand their operation to Follow, which polls it frame
 * by frame, reports progress and lets the scene activate.
 */
#include "game/level/LevelLoader.h"

#include <fmt/format.h>

#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr size_t kHistoryLength = 10;
constexpr float kPauseBeforeUnloading = 0.1f;

void Trace(const std::string& message) {
    mox::Jot::Verbose(message, "[LevelLoader]");
}

// Whole milliseconds, as a stopwatch counts them.
long long MillisecondsSince(double start) {
    constexpr double kMillisecondsPerSecond = 1000;
    return static_cast<long long>((Time::Now(Clock::Real) - start) * kMillisecondsPerSecond);
}

}  // namespace

LevelLoader& LevelLoader::LoadScene(std::string name) {
    StartRoutine(Load(std::move(name)));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(std::string name) {
    StartRoutine(Unload(std::move(name)));
    return *this;
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(std::string name) {
    _nextScene = std::move(name);
    // The flag stays up until the unload is over, so requests made meanwhile change only
    // _nextScene and start no second routine. Asking for B and then C while A unloads gives one
    // unload and one load, of C.
    if (!std::exchange(_isSwapping, true)) StartRoutine(Swap());
    return *this;
}

LevelLoader& LevelLoader::OnBeginLoading(Action callback) {
    _beginLoadingCallback = std::move(callback);
    return *this;
}

LevelLoader& LevelLoader::OnFinishLoading(Action callback) {
    _finishLoadingCallback = std::move(callback);
    return *this;
}

LevelLoader& LevelLoader::OnBeginUnloading(Action callback) {
    _beginUnloadingCallback = std::move(callback);
    return *this;
}

LevelLoader& LevelLoader::OnFinishUnloading(Action callback) {
    _finishUnloadingCallback = std::move(callback);
    return *this;
}

Routine LevelLoader::Load(std::string name) {
    Trace(fmt::format("Start loading `{}` scene.", name));
    const double start = Time::Now(Clock::Real);
    _isLoading = true;
    RunOnce(_beginLoadingCallback);
    EventBeginLoading.Raise(name, 0);

    const auto operation = Scenes::LoadAdditive(name);
    // Held back here and released by Follow at kReadyProgress.
    operation->allowActivation = false;
    co_await Follow(operation, name, &EventProcessLoading);
    co_await RealSeconds(delayAfterSceneLoading);

    EventProcessLoading.Raise(name, 1);
    CurrentScene = name;
    HasScene = true;
    _isLoading = false;
    scenesHistory.push_back(name);
    // An eleventh entry pushes out the oldest. A level loaded again is listed again.
    if (scenesHistory.size() > kHistoryLength) scenesHistory.erase(scenesHistory.begin());
    Trace(fmt::format("Scene `{}` loaded in {} ms.", name, MillisecondsSince(start)));

    EventFinishLoading.Raise(name, 1);
    if (!_isSwapping) RunOnce(_finishLoadingCallback);  // else it belongs to the request that is waiting
}

Routine LevelLoader::Unload(std::string name) {
    Trace(fmt::format("Start unloading `{}` scene.", name));
    const double start = Time::Now(Clock::Real);
    co_await RealSeconds(kPauseBeforeUnloading);

    RunOnce(_beginUnloadingCallback);
    EventBeginUnloading.Raise(name, 0);
    const auto operation = Scenes::Unload(name);
    co_await Follow(operation, name, &EventProcessUnloading);

    EventProcessUnloading.Raise(name, 1);
    HasScene = false;
    CurrentScene.clear();
    Trace(fmt::format("Scene `{}` unloaded in {}ms.", name, MillisecondsSince(start)));

    // Unloading does not shorten the history, so the name raised is that of the scene loaded last;
    // the unloaded name serves only when the history is empty.
    EventFinishUnloading.Raise(scenesHistory.empty() ? name : scenesHistory.back(), 1);
    RunOnce(_finishUnloadingCallback);
}

Routine LevelLoader::Swap() {
    while (_isLoading) co_await NextFrame();
    // Unload takes the name by value, which matters here: it clears CurrentScene and still needs
    // the name afterwards.
    co_await Unload(CurrentScene);
    // Lowered before the load starts, or Load would hold back the finish callback as if another
    // request were waiting.
    _isSwapping = false;
    LoadScene(_nextScene);
}

Routine LevelLoader::Follow(std::shared_ptr<SceneOperation> operation, std::string name, const ProgressEvent* report) {
    float reported = 0;
    while (!operation->isDone) {
        // Raised only when the progress has moved. The loop can end without reporting the last
        // step, so Load and Unload raise the final 1 themselves.
        if (!Approximately(operation->progress, reported)) report->Raise(name, reported = operation->progress);
        if (operation->progress >= SceneOperation::kReadyProgress) operation->allowActivation = true;
        co_await NextFrame();
    }
}

}  // namespace gobble::game
