#pragma once

#include "game/level/LevelChange.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Asks before the level is left for the menu.
class ExitLevelController final : public ScreenController {
public:
    void OnExitButtonClick() { LevelChange::ToMenu(); }
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    SCENE_FIELDS(ExitLevelController, OnExitButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
