#pragma once

#include "game/meta/hearts/HeartCostScreen.h"

namespace gobble::game {

class AddHeartPopupController;

/// Asks before the level is begun again, which costs a heart.
class ResetLevelController final : public HeartCostScreen {
public:
    void Initialize() override;

    void OnResetButtonClick();
    void OnContinueButtonClick() { Hide(); }
    void OnCloseButtonClick() { Hide(); }

private:
    Ref<AddHeartPopupController> _addHeartPopup;

    SCENE_FIELDS(ResetLevelController, OnResetButtonClick, OnContinueButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
