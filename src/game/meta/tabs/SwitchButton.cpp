/*
 * Switches a button between its on, off and locked looks. Clicks are passed on only while it is
 * off, so tapping the selected button does nothing, and a locked one ignores TurnOn and TurnOff.
 */
#include "game/meta/tabs/SwitchButton.h"

namespace gobble::game {

void SwitchButton::Initialize() {
    if (SwitchButtonMode == SwitchButtonModeId::Lock) Lock();
}

void SwitchButton::TurnOn() {
    if (SwitchButtonMode != SwitchButtonModeId::Lock) SetMode(SwitchButtonModeId::On);
}

void SwitchButton::TurnOff() {
    if (SwitchButtonMode != SwitchButtonModeId::Lock) SetMode(SwitchButtonModeId::Off);
}

void SwitchButton::OnButtonClick() {
    if (SwitchButtonMode == SwitchButtonModeId::Off) EventClick.Raise(*this);
}

void SwitchButton::SetMode(SwitchButtonModeId mode) {
    SwitchButtonMode = mode;
    EnabledContent->SetActive(mode == SwitchButtonModeId::On);
    DisabledContent->SetActive(mode == SwitchButtonModeId::Off);
    // The lock look is optional; the other two must be set.
    if (LockContent) LockContent->SetActive(mode == SwitchButtonModeId::Lock);
}

}  // namespace gobble::game
