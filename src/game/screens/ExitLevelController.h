#pragma once

#include "game/meta/hearts/HeartBar.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Asks before the level is left for the menu, which costs a heart.
class ExitLevelController final : public ScreenController {
public:
    bool Active = false;
    Ref<game::HeartBar> HeartBar;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void OnExitButtonClick();
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    SCENE_FIELDS(ExitLevelController, Active, HeartBar, OnExitButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
