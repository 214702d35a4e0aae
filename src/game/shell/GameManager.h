#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Holds the game-wide controllers: those on its object and below it.
class GameManager final : public Component {
public:
    template <class T>
    static Ref<T> Get() {
        return _current ? _current->_controllers.Find<T>() : nullptr;
    }

    static bool Initialized() { return _current && _current->_isInitialized; }

    /// Adds a controller that is not registered yet, and initialises it.
    static void Set(IGameController& controller);
    static void Remove(const IGameController& controller);

    void Initialize();
    void Activate();

private:
    void OnCreate() override;

    static inline Ref<GameManager> _current;

    ControllerList<IGameController> _controllers;
    bool _isInitialized = false;

    SCENE_FIELDS(GameManager)
};

}  // namespace gobble::game
