#include "game/screens/MouseCursorController.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"

namespace gobble::game {

void MouseCursorController::Initialize() {
    _view = GetTransform().Child(0).GetObject();
    _view->SetActive(false);
    GetObject().SetActive(true);
}

void MouseCursorController::Show(bool isShow) {
    Active = isShow;
    _view->SetActive(isShow);
}

void MouseCursorController::OnFrame() {
    if (!Active) return;
    // On real time, for the pointer goes on moving over the popups that stop the game's clock.
    const float share = std::clamp(Time::Delta(Clock::Real) * SpeedMovement, 0.0f, 1.0f);
    Cursor->SetPosition(LerpUnclamped(Cursor->Position(), Vec3(Input::PointerPosition(), 0), share));
    if (Input::WasPointerPressed()) {
        Animation->Play("MouseDown");
    } else if (Input::WasPointerReleased()) {
        Animation->Play("MouseUp");
    }
}

}  // namespace gobble::game
