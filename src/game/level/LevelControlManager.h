#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// The root of a level scene. Starts the level controllers on its direct children, in their order.
class LevelControlManager final : public Component {
public:
    static inline Event<> EVENT_LEVEL_SCENE_LOADED;

    bool Initialized = false;

    /// Empty between levels.
    template <class T>
    static Ref<T> Get() {
        return _current ? _current->_controllers.Find<T>() : nullptr;
    }

    static void DeactivateAllControllers();

    void Initialize();
    void Activate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<LevelControlManager> _current;

    ControllerList<ILevelController> _controllers;

    SCENE_FIELDS(LevelControlManager)
};

/// Marks a level's camera for whoever reads the scene.
class LevelCamera final : public Component {
    SCENE_FIELDS(LevelCamera)
};

}  // namespace gobble::game
