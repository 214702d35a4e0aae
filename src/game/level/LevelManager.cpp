/*
 * Chooses the scene for a display index and passes the request to the LevelLoader on the same
 * object. The index is mapped into the configured list, and entries that are not in the build are
 * skipped. These static lookups depend on the build list that Initialize stores, so they must come
 * after it. When the loader reports the end, FinishLoading activates the scene if so configured,
 * raises the event and runs the caller's one-time callback.
 */
#include "game/level/LevelManager.h"

#include "engine/core/Log.h"
#include "game/level/LevelLoader.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "moxwork/utils/Jot.h"
#include "velora/core/JsonRecords.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

namespace gobble::game {

void LevelManager::Initialize() {
    _loader = GetComponent<LevelLoader>();
    mox::Jot::Assert(!_loader, "Requires LevelLoader script on the same GameObject!", "[LevelManager]", {},
                     /*aBreak=*/true);
    // Must come before EnsurePlayableList, which tests the configured levels against this list and
    // would otherwise find none of them.
    _sceneNamesInBuild = Scenes::BuildList();
    EnsurePlayableList();
}

int LevelManager::TotalLevels() const {
    return static_cast<int>(GameConfig().Levels.size());
}

std::string LevelManager::LastScene() const {
    // The scene loaded last, which differs from CurrentScene while a request for another is under
    // way. It stays in the history after its unload.
    return ScenesHistory().empty() ? "" : ScenesHistory().back();
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
    return _loader->scenesHistory;
}

bool LevelManager::IsLevelLoaded() const {
    return _loader && _loader->HasScene;
}

LevelManager& LevelManager::LoadLevel(const std::string& name) {
    NoteRequest(name);
    _loader->LoadScene(name).OnFinishLoading([this] { FinishLoading(); });
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(const std::string& name) {
    NoteRequest(name);
    _loader->UnloadCurrentAndLoad(name)
        .OnBeginUnloading([this] { RunOnce(_unloadedCallback); })
        .OnFinishLoading([this] { FinishLoading(); });
    return *this;
}

LevelManager& LevelManager::OnLoaded(Action callback) {
    _loadedCallback = std::move(callback);
    return *this;
}

LevelManager& LevelManager::OnUnloaded(Action callback) {
    _unloadedCallback = std::move(callback);
    return *this;
}

std::string LevelManager::GetLevelNameByIndex(int displayIndex) {
    const std::vector<std::string>& levels = GameConfig().Levels;
    const std::string name = GetValidSceneName(ConvertDisplayLevelIndexToReal(displayIndex), levels);
    // The search runs to the end of the list without wrapping, so a second one starts from the
    // front. The result is empty only if no listed scene can be played.
    return name.empty() ? GetValidSceneName(0, levels) : name;
}

std::string LevelManager::GetValidSceneName(int startIndex, const std::vector<std::string>& levels) {
    for (int i = startIndex; i < std::ssize(levels); ++i) {
        if (IsSceneInBuild(levels.at(i))) return levels[i];
        // With A, B and C listed and B not in the build, index 1 yields C and the saved index
        // moves on once.
        SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = NextLevelIndex(save.displayLevelIndex); });
    }
    return {};
}

int LevelManager::ConvertDisplayLevelIndexToReal(int displayIndex) {
    const ScrapeToSnackConfig& config = GameConfig();
    const int count = static_cast<int>(config.Levels.size());
    if (displayIndex < count || count == 0) return std::max(displayIndex, 0);
    // LoopLevel counts from 1, and a value beyond the list means looping from its start. As
    // loopStart stays below count, the divisor is at least 1. With 40 levels and a LoopLevel of
    // 11, index 40 gives 10 and index 75 gives 10 + 35 % 30 = 15.
    const int loopStart = config.LoopLevel <= count ? std::max(config.LoopLevel, 1) - 1 : 0;
    return loopStart + (displayIndex - count) % (count - loopStart);
}

int LevelManager::GetLevelIndexByName(const std::string& name) {
    const std::vector<std::string>& levels = GameConfig().Levels;
    const auto listed = std::ranges::find(levels, name);
    if (listed == levels.end()) throw ArgumentError("Level not found: " + name);
    return static_cast<int>(listed - levels.begin());
}

// The boot scene is in the build too, but loading it as a level would start a second game.
bool LevelManager::IsSceneInBuild(const std::string& name) {
    return name != Scenes::kBootScene && std::ranges::count(_sceneNamesInBuild, name) > 0;
}

void LevelManager::EnsurePlayableList() {
    std::vector<std::string>& levels = GameConfig().Levels;
    if (std::ranges::any_of(levels, IsSceneInBuild)) return;
    Log::Error("None of the configuration's Levels exists; playing the built-in list instead");
    // Replaces the list inside the shared configuration, so later lookups and TotalLevels use it
    // too.
    levels = ScrapeToSnackConfig::DefaultLevels();
    velora::ReadJson(velora::LumarelRemoteConfig::BuiltInGameConfig()["Levels"], levels, "Levels");
}

void LevelManager::NoteRequest(const std::string& name) {
    // With A current, requests for B and then C leave B as PreviousScene, even if B was never
    // loaded.
    PreviousScene = std::exchange(CurrentScene, name);
}

void LevelManager::FinishLoading() {
    const Ref<Scene> scene = Scenes::Loaded(CurrentScene);
    // Done before the event and the callback, so that both find the new scene active.
    if (setLoadedSceneAsActive && scene) Scenes::SetActive(*scene);
    EventFinishLoading.Raise();
    RunOnce(_loadedCallback);
}

}  // namespace gobble::game
