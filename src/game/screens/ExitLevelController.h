#pragma once

#include "game/meta/hearts/HeartCostScreen.h"

namespace gobble::game {

/// Asks before the level is left for the menu, which costs a heart.
class ExitLevelController final : public HeartCostScreen {
public:
    void OnExitButtonClick();
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    SCENE_FIELDS(ExitLevelController, OnExitButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
