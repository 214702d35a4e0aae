#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Starts the game behind the loading screen: waits for the service kit, prepares the save, wakes the controllers and
/// has the first level loaded.
class Main final : public Component {
public:
    bool ClearOnStart = false;  // deletes all that is stored
    Ref<SceneObject> LoadingContentIOS;
    Ref<SceneObject> LoadingContentAndroid;

private:
    void OnStart() override;

    Routine WaitVeloraLoaded();
    void OnVeloraInitialized();
    void StartGame();
    void TransitionShowCallback();

    SCENE_FIELDS(Main, ClearOnStart, LoadingContentIOS, LoadingContentAndroid)
};

}  // namespace gobble::game
