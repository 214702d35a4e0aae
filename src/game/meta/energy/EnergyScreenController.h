#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class EnergyBar;

/// A panel that holds the energy bar, with the ways to the two energy popups.
class EnergyScreenController final : public ScreenController {
public:
    bool Active = false;
    Ref<game::EnergyBar> EnergyBar;

    void Show() override;
    void Hide() override;

    /// The bar's own add button, pressed for the player.
    void ShowAddEnergy();
    /// The start reward, credited to the bar once the popup has slid away.
    void ShowRewardEnergy();
    /// Uses one unit, with the red mark of what was spent.
    void SpendEnergy();

private:
    SCENE_FIELDS(EnergyScreenController, EnergyBar, ShowAddEnergy, ShowRewardEnergy, SpendEnergy)
};

}  // namespace gobble::game
