#pragma once

#include <string>
#include <vector>

#include "game/shell/Controllers.h"

namespace gobble::game {

class LevelLoader;

/// Turns the player's level index into a scene of the configuration's list, and has the LevelLoader beside it load it.
class LevelManager final : public BaseGameController {
public:
    Event<> EventFinishLoading;

    bool setLoadedSceneAsActive = false;
    // These two change when a load is requested, not when it ends.
    std::string CurrentScene;
    std::string PreviousScene;

    void Initialize() override;

    int TotalLevels() const;
    std::string LastScene() const;
    const std::vector<std::string>& ScenesHistory() const;
    bool IsLevelLoaded() const;

    LevelManager& LoadLevel(int displayIndex) { return LoadLevel(GetLevelNameByIndex(displayIndex)); }
    LevelManager& LoadLevel(const std::string& name);
    LevelManager& UnloadCurrentAndLoad(int displayIndex) {
        return UnloadCurrentAndLoad(GetLevelNameByIndex(displayIndex));
    }
    LevelManager& UnloadCurrentAndLoad(const std::string& name);

    /// Runs once, when the requested load has finished.
    LevelManager& OnLoaded(Action callback);
    /// Runs once, when the unloading begins.
    LevelManager& OnUnloaded(Action callback);

    /// Each listed name that is passed over because it is no scene moves the saved level index on.
    static std::string GetLevelNameByIndex(int displayIndex);
    static std::string GetValidSceneName(int startIndex, const std::vector<std::string>& levels);
    /// The position in the list, which loops after its end.
    static int ConvertDisplayLevelIndexToReal(int displayIndex);
    /// Throws if the name is not listed.
    static int GetLevelIndexByName(const std::string& name);

private:
    static bool IsSceneInBuild(const std::string& name);
    static void EnsurePlayableList();
    void NoteRequest(const std::string& name);
    void FinishLoading();

    static inline std::vector<std::string> _sceneNamesInBuild;

    Ref<LevelLoader> _loader;
    Action _loadedCallback;
    Action _unloadedCallback;

    SCENE_FIELDS(LevelManager, setLoadedSceneAsActive)
};

}  // namespace gobble::game
