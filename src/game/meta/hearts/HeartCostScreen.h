#pragma once

#include "game/meta/hearts/HeartBar.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// A screen whose way on costs a heart, and which shows the heart bar beside its question. `Active` is true while it
/// is open and its choice not yet taken, so that a second tap does nothing.
class HeartCostScreen : public ScreenController {
public:
    static constexpr int kPrice = 1;  // hearts

    bool Active = false;
    Ref<game::HeartBar> HeartBar;

    void Initialize() override;
    void Show() override;
    void Hide() override;

private:
    SCENE_FIELDS(HeartCostScreen, Active, HeartBar)
};

}  // namespace gobble::game
