#pragma once

#include "game/meta/hearts/HeartBar.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

class AddHeartPopupController;

/// Asks before the level is begun again, which costs a heart.
class ResetLevelController final : public ScreenController {
public:
    bool Active = false;
    Ref<game::HeartBar> HeartBar;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void OnResetButtonClick();
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    Ref<AddHeartPopupController> _addHeartPopup;

    SCENE_FIELDS(ResetLevelController, Active, HeartBar, OnResetButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
