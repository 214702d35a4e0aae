#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

/// The pause popup, which leads on to the settings, a fresh start of the level or the menu.
class PauseController final : public ScreenController {
public:
    bool Active = false;

    void Show() override;
    void Hide() override;

    /// Runs once, if the player goes back to the level.
    PauseController& OnClose(Action callback);

    void OnButtonContinueClick();
    void OnButtonCloseClick() { OnButtonContinueClick(); }
    void OnButtonSettingsClick();
    void OnButtonExitClick();
    void OnButtonResetClick();

private:
    Action _callbackOnClose;

    SCENE_FIELDS(PauseController, OnButtonContinueClick, OnButtonCloseClick, OnButtonSettingsClick, OnButtonExitClick,
                 OnButtonResetClick)
};

}  // namespace gobble::game
