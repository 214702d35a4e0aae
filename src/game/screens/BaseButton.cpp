/*
 * Turns presses into a change of scale, a tap sound and two events that all buttons share. OnStart
 * measures the resting scale first, and until then presses have no effect. IsButtonDown is shared
 * too, so a release must clear it whatever state the button is in.
 */
#include "game/screens/BaseButton.h"

#include "engine/motion/Tween.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {

void BaseButton::OnPointerDown(const PointerEvent&) {
    if (!_started || !Enabled) return;
    IsButtonDown = true;
    ScaleTo(_downScale);
    EventDown.Raise();
}

void BaseButton::OnPointerUp(const PointerEvent&) {
    // Cleared ahead of the check, so a button that was disabled while held does not leave the
    // shared flag set.
    IsButtonDown = false;
    if (!_started || !Enabled) return;
    ScaleTo(_upScale);
    if (!MuteSound && GameManager::Initialized()) {
        _clickSound = GameManager::Get<SoundController>()->GetSound("ButtonTap");
        if (_clickSound) _clickSound->Play();
    }
    EventUp.Raise();
}

void BaseButton::OnStart() {
    // The x scale stands for all axes. At a scale of 2, the default factor makes the held size
    // 2.2.
    _upScale = GetTransform().LocalScale().x;
    _downScale = _upScale * _koeffDownScale;
    _started = true;
    IsButtonDown = false;
}

void BaseButton::ScaleTo(float scale) {
    constexpr float kSeconds = 0.15f;
    Tween::Scale(GetTransform(), scale, kSeconds).InRealTime();
}

}  // namespace gobble::game
