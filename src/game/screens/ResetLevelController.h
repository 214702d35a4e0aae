#pragma once

#include "game/level/LevelChange.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Asks before the level is begun again.
class ResetLevelController final : public ScreenController {
public:
    void OnResetButtonClick() { LevelChange::ToLastScene(); }
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    SCENE_FIELDS(ResetLevelController, OnResetButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
