#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Loads the first level of a launch, and knows which level the player is on.
class LevelLoadHelper final : public BaseGameController {
public:
    /// Runs once, when the launch has faded to black.
    void OnTransitionShow(Action callback) { _transitionCallback = std::move(callback); }
    void LoadLevelOnLaunch();
    void LevelLoadedCallback();

    /// With the timer on, this first moves the saved index back to the start of its meta level.
    int GetCurrentLevelIndex();
    void LoadCurrentLevel();

private:
    Action _transitionCallback;

    SCENE_FIELDS(LevelLoadHelper)
};

}  // namespace gobble::game
