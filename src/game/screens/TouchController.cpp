/*
 * Turns pointer events on a panel into static touch events that carry the position. Initialize
 * hooks three callbacks into the panel, and these share a flag that lets moves through only
 * between a press and a release.
 */
#include "game/screens/TouchController.h"

#include "engine/platform/Input.h"

namespace gobble::game {

void TouchPanel::ClearAllCallbacks() {
    _callbackDown = nullptr;
    _callbackUp = nullptr;
    _callbackMove = nullptr;
}

void TouchPanel::OnPointerDown(const PointerEvent& event) {
    if (_callbackDown) _callbackDown(event);
}

void TouchPanel::OnPointerUp(const PointerEvent& event) {
    if (_callbackUp) _callbackUp(event);
}

void TouchPanel::OnPointerMove(const PointerEvent& event) {
    if (_callbackMove) _callbackMove(event);
}

void TouchController::Initialize() {
    // The first child has to carry a TouchPanel.
    _view = GetTransform().Child(0).GetComponent<TouchPanel>();
    _view->Hide();
    GetObject().SetActive(true);

    _view->OnTouchDown([this](const PointerEvent& event) {
        _hasTouchDown = true;
        EventOnTouchDown.Raise(event.position);
    });
    _view->OnTouchUp([this](const PointerEvent& event) {
        _hasTouchDown = false;
        EventOnTouchUp.Raise(event.position);
    });
    _view->OnTouchMove([this](const PointerEvent& event) {
        if (_hasTouchDown) EventOnTouchMove.Raise(event.position);
    });
}

void TouchController::OnFrame() {
    // A release may happen where the panel does not receive it. The flag is cleared here too,
    // without raising EventOnTouchUp.
    if (Input::WasPointerReleased()) _hasTouchDown = false;
}

}  // namespace gobble::game
