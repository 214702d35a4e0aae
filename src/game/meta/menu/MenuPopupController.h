#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

/// The main menu. The level behind it stands still.
class MenuPopupController final : public ScreenController {
public:
    bool Active = false;

    void Show() override;
    void Hide() override;

    void OnClickButtonPlay();

private:
    SCENE_FIELDS(MenuPopupController, OnClickButtonPlay)
};

}  // namespace gobble::game
