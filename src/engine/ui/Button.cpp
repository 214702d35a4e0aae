/*
 * Stores a toggle's state and switches its two looks before listeners are told, so they find both
 * up to date.
 */
#include "engine/ui/Button.h"

namespace gobble {

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnSilently(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_isOn);
    if (_offLook) _offLook->SetActive(!_isOn);
}

}  // namespace gobble
