/*
 * Shows the energy panel and leads to the two popups that can add to its bar. The first Show
 * initializes the bar from the game config, so both popup entries call Show before they use the
 * bar.
 */
#include "game/meta/energy/EnergyScreenController.h"

#include "game/meta/energy/EnergyBar.h"
#include "game/meta/energy/RewardEnergyPopupController.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

void EnergyScreenController::Show() {
    if (!EnergyBar->Initialized) EnergyBar->Initialize(GameConfig().AddEnergyDelay, GameConfig().MaxFreeEnergy);
    Active = true;
    _view->Show();
    EnergyBar->Show();
}

void EnergyScreenController::Hide() {
    Active = false;
    if (EnergyBar->Active) EnergyBar->Hide();
    _view->Hide();
}

void EnergyScreenController::ShowAddEnergy() {
    Show();
    EnergyBar->OnClickAddEnergyButton();
}

void EnergyScreenController::ShowRewardEnergy() {
    Show();
    const Ref<RewardEnergyPopupController> popup = UIManager::Get<RewardEnergyPopupController>();
    popup
        ->OnOver([self = Ref(this), popup] {
            // The popup stores nothing, so the reward is credited here; the popup is hidden even
            // if this screen is gone.
            if (self) self->EnergyBar->AddEnergy(popup->Reward(), "RewardEnergyPopup", false);
            popup->Hide();
        })
        .Show();
}

void EnergyScreenController::SpendEnergy() {
    if (!EnergyBar->Active || EnergyBar->EnergyCount() <= 0) return;
    // The mark is shown before the count changes, then placed anew beside the changed count and
    // faded out.
    EnergyBar->ShowTextRemoveEnergy();
    EnergyBar->AddEnergy(-1, "EnergyScreen", true);
    EnergyBar->HideTextRemoveEnergy(true);
}

}  // namespace gobble::game
