/*
 * Collects the level controllers and starts them in two passes: all are initialised before the
 * first is activated, so Activate may rely on what any other controller set up. OnCreate makes
 * this manager the current one, which is what Get and DeactivateAllControllers work through.
 */
#include "game/level/LevelControlManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/shell/GameSettings.h"

namespace gobble::game {

void LevelControlManager::DeactivateAllControllers() {
    if (_current) _current->_controllers.CallEach(&ILevelController::Deactivate);
}

void LevelControlManager::Initialize() {
    _controllers.items.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        // Children without a controller are passed over, and deeper descendants aren't searched.
        if (const auto controller = child->GetComponent<ILevelController>()) _controllers.items.push_back(controller);
    }
    _controllers.CallEach(&ILevelController::Initialize);
    Initialized = true;
}

void LevelControlManager::Activate() {
    _controllers.CallEach(&ILevelController::Activate);
}

void LevelControlManager::OnCreate() {
    // A level opened by itself in the editor gives way to the boot scene. This manager doesn't
    // become the current one, so its OnStart does nothing.
    if (Engine::IsEditor() && !Scenes::Loaded(Scenes::kBootScene)) {
        GameSettings::NameSceneToLoad = Scenes::Active().Name();
        Scenes::LoadSingle(std::string(Scenes::kBootScene));
        return;
    }
    _current = this;
}

// In the frame of the scene's arrival, but after every OnCreate of it: the controllers rely on those.
void LevelControlManager::OnStart() {
    if (_current != this) return;
    Initialize();
    Activate();
    EVENT_LEVEL_SCENE_LOADED.Raise();
}

void LevelControlManager::OnDestroy() {
    _controllers.items.clear();
    Initialized = false;
}

}  // namespace gobble::game
