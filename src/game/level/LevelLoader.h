#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace gobble::game {

/// Loads and unloads scenes beside the boot scene, over several frames, and reports how far it has come.
class LevelLoader final : public Component {
public:
    /// Raised with the scene's name and the progress.
    using ProgressEvent = Event<const std::string&, float>;

    ProgressEvent EventBeginLoading;
    ProgressEvent EventProcessLoading;
    ProgressEvent EventFinishLoading;
    ProgressEvent EventBeginUnloading;
    ProgressEvent EventProcessUnloading;
    ProgressEvent EventFinishUnloading;

    float delayAfterSceneLoading = 0.25f;    // real seconds
    std::vector<std::string> scenesHistory;  // the last ten, oldest first
    std::string CurrentScene;
    bool HasScene = false;

    LevelLoader& LoadScene(std::string name);
    LevelLoader& UnloadScene(std::string name);
    /// A second request replaces one that has not begun to load, and waits for one that has: two levels are never
    /// loaded side by side.
    LevelLoader& UnloadCurrentAndLoad(std::string name);

    // Each of these callbacks runs once.
    LevelLoader& OnBeginLoading(Action callback);
    LevelLoader& OnFinishLoading(Action callback);
    LevelLoader& OnBeginUnloading(Action callback);
    LevelLoader& OnFinishUnloading(Action callback);

private:
    Routine Load(std::string name);
    Routine Unload(std::string name);
    Routine Swap();
    Routine Follow(std::shared_ptr<SceneOperation> operation, std::string name, const ProgressEvent* report);

    std::string _nextScene;
    bool _isLoading = false;
    bool _isSwapping = false;
    Action _beginLoadingCallback;
    Action _finishLoadingCallback;
    Action _beginUnloadingCallback;
    Action _finishUnloadingCallback;

    SCENE_FIELDS(LevelLoader, delayAfterSceneLoading)
};

}  // namespace gobble::game
