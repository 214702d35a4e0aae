/*
 * Fades a black cover in and out and runs a callback at the end of each fade. Set the callback
 * before Show or Hide, since both can finish within the call itself. An invisible Show only marks
 * the controller as active, and the next Hide then ends without a fade.
 */
#include "game/screens/TransitionController.h"

#include "engine/ui/Graphic.h"

namespace gobble::game {

void TransitionController::Initialize() {
    _view = GetTransform().Child(0).GetObject();
    _black = _view->GetComponent<Graphic>();
    _view->SetActive(false);
    GetObject().SetActive(true);
}

bool TransitionController::IsBlack() const {
    // An invisible Show also counts, since it sets Active and starts no fade.
    return Active && !_fadeIn.IsRunning() && !_fadeOut.IsRunning();
}

TransitionController& TransitionController::OnShowComplete(Action callback) {
    _callbackShowComplete = std::move(callback);
    return *this;
}

TransitionController& TransitionController::OnHideComplete(Action callback) {
    _callbackHideComplete = std::move(callback);
    return *this;
}

void TransitionController::Show(float delay) {
    if (_isBlock) return;
    // A fade-out that ended in the middle of this fade would take the cover away.
    _fadeOut.Kill();
    _fadeIn.Kill();
    // A real cover replaces an invisible one, so the next Hide has to fade it out.
    _showInvisible = false;
    _view->SetActive(true);
    Active = true;
    // Without a delay the cover is opaque and the callback has run before Show returns.
    if (delay == 0) return FinishShowing();

    _black->SetAlpha(0);
    _fadeIn = Tween::Fade(*_black, 1, delay).InRealTime().Then(this, [this] { FinishShowing(); });
}

void TransitionController::Show(bool invisible) {
    if (_isBlock) return;
    Active = true;
    _showInvisible = invisible;
    RunOnce(_callbackShowComplete);
}

void TransitionController::Hide(float delay) {
    if (_isBlock) return;
    // Nothing was covered, so there is nothing to fade and the delay is ignored.
    if (std::exchange(_showInvisible, false)) return FinishHiding();

    _view->SetActive(true);
    _fadeOut.Kill();
    _fadeOut = Tween::Fade(*_black, 0, delay).InRealTime().Then(this, [this] { FinishHiding(); });
}

void TransitionController::FinishShowing() {
    _black->SetAlpha(1);
    RunOnce(_callbackShowComplete);
}

void TransitionController::FinishHiding() {
    // Cleared before the callback, which may then start a new Show without having its state undone
    // here.
    Active = false;
    _view->SetActive(false);
    RunOnce(_callbackHideComplete);
}

}  // namespace gobble::game
