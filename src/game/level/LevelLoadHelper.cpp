/*
 * Loads the first level behind the transition screen: fade in, run the launch callback, load, and
 * fade out once LevelManager reports the end of the load. LoadCurrentLevel uses the same index
 * lookup but leaves the unloading and loading to FairPathsLevelController.
 */
#include "game/level/LevelLoadHelper.h"

#include "engine/scene/Engine.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelManager.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/screens/TransitionController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr float kFadeInSeconds = 1.25f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kEditorFadeSeconds = 0.05f;

}  // namespace

void LevelLoadHelper::LoadLevelOnLaunch() {
    // A scene name set in advance is copied now, and takes precedence over the saved index.
    const auto load = [this, name = GameSettings::NameSceneToLoad] {
        RunOnce(_transitionCallback);
        LevelManager& levels = *GameManager::Get<LevelManager>();
        if (name.empty()) {
            levels.LoadLevel(GetCurrentLevelIndex());
        } else {
            levels.LoadLevel(name);
            // The name serves for one load; with it cleared, a later call goes by the saved index.
            GameSettings::NameSceneToLoad.clear();
        }
        // Registering after the request is in time, because a load takes several frames to finish.
        levels.OnLoaded([this] { LevelLoadedCallback(); });
    };
    UIManager::Get<TransitionController>()->OnShowComplete(load).Show(Engine::IsEditor() ? kEditorFadeSeconds
                                                                                         : kFadeInSeconds);
}

void LevelLoadHelper::LevelLoadedCallback() {
    UIManager::Get<TransitionController>()->Hide(Engine::IsEditor() ? kEditorFadeSeconds : kFadeOutSeconds);
}

int LevelLoadHelper::GetCurrentLevelIndex() {
    if (GameConfig().TimerEnabled) return GameManager::Get<MetaLevelController>()->UpdateCurrentLevelIndex();
    return SaveBoxLoader::Load().displayLevelIndex;
}

void LevelLoadHelper::LoadCurrentLevel() {
    LevelControlManager::Get<FairPathsLevelController>()->UnloadCurrentLevelAndLoadNew(GetCurrentLevelIndex());
}

}  // namespace gobble::game
