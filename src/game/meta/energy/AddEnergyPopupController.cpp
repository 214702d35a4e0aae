/*
 * Fills the energy offer and keeps it in step with the bar it was opened for. SetData stores that
 * bar and must come before Show, since the title, count, countdown and layout are all taken from
 * it. Mirror copies the bar's texts, and UpdateTitle picks the title and layout from its count.
 */
#include "game/meta/energy/AddEnergyPopupController.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "game/meta/energy/EnergyBar.h"

namespace gobble::game {
namespace {

constexpr float kFakeBarLowY = -18;  // where the decorative bar sits without the countdown

}  // namespace

void AddEnergyPopupController::Activate() {
    if (const auto rect = FakeEnergyBar->GetComponent<RectTransform>()) {
        // Kept before UpdateTitle first moves the decorative bar, since both of its places are
        // worked out from this one.
        _startFakeEnergyBarPosition = rect->AnchoredPosition();
    }
}

AddEnergyPopupController& AddEnergyPopupController::SetData(EnergyBar& energyBar, int energyCount, int revardValue) {
    _energyBar = Ref(&energyBar);
    _countdownTimer = energyBar.CountdownTimer;
    _reward = revardValue;
    TextEnergyCount->text = std::to_string(energyCount);
    RewardValueText->text = fmt::format("+{}", revardValue);
    return *this;
}

void AddEnergyPopupController::Show() {
    if (Active) return;
    RefillAdPopup::Show();
    UpdateTitle();
}

bool AddEnergyPopupController::IsBarAddShown() const {
    return _energyBar && _energyBar->IsAddButtonShown();
}

void AddEnergyPopupController::Mirror() {
    TextTimer->text = _energyBar->CountdownTimer->TimerText->text;
    TextEnergyCount->text = _energyBar->TextEnergyCount->text;
    UpdateTitle();
}

void AddEnergyPopupController::OnRewarded(bool hadCallback) {
    // Without a caller the reward goes to the bar, and the player closes the popup.
    if (!hadCallback && _energyBar) _energyBar->AddEnergy(_reward, "AddEnergyPopup", false);
    // Copied after the credit above, since a copy taken before it would hold the old count.
    if (_energyBar) TextEnergyCount->text = _energyBar->TextEnergyCount->text;
    UpdateTitle();
}

void AddEnergyPopupController::UpdateTitle() {
    if (!_energyBar) return;
    TittleText->text = std::string(_energyBar->EnergyCount() <= 0 ? OutOfEnergyTitle : TopUpTitle);
    // With a maximum of 5, a count of 4 shows the countdown and keeps the decorative bar at its
    // start; 5 or more hides the countdown and moves the bar to kFakeBarLowY, with x unchanged.
    const bool isBelowMax = _energyBar->EnergyCount() < _energyBar->MaxFreeEnergy;
    TimerContent->SetActive(isBelowMax);
    if (const auto rect = FakeEnergyBar->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(isBelowMax ? _startFakeEnergyBarPosition
                                             : Vec2{_startFakeEnergyBarPosition.x, kFakeBarLowY});
    }
}

}  // namespace gobble::game
