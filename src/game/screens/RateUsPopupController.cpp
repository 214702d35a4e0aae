/*
 * Runs the rating popup, which stops game time and reports the answer through one callback. Show
 * saves the time scale and Hide restores it. The popup does not close itself after an answer, so
 * the callback has to call Hide.
 */
#include "game/screens/RateUsPopupController.h"

#include "engine/motion/Tween.h"

namespace gobble::game {
namespace {

constexpr float kLaterDelay = 1;  // real seconds
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void RateUsPopupController::Initialize() {
    ScreenController::Initialize();
    RateUsStars->EventRated.Subscribe(this, &RateUsPopupController::OnRated);
}

void RateUsPopupController::Show() {
    _view->Show();
    // Saved only once: a second Show while open would read 0, and Hide would then leave the game
    // stopped.
    if (!_timeScale) _timeScale = Time::Scale();
    Time::SetScale(0);
    StopPulse();
    RateUsStars->Initialize();
    LaterButton->SetActive(false);
    // A call left from an earlier showing would bring the button up too soon.
    CancelCalls();
    CallAfter(
        kLaterDelay, [this] { LaterButton->SetActive(true); }, Clock::Real);
}

void RateUsPopupController::Hide() {
    StopPulse();
    if (const std::optional<float> scale = std::exchange(_timeScale, std::nullopt)) Time::SetScale(*scale);
    _view->Hide();
}

RateUsPopupController& RateUsPopupController::OnOver(std::function<void(int)> callback) {
    _eventOver = std::move(callback);
    return *this;
}

void RateUsPopupController::OnTapButtonRate() {
    // With no star chosen, the text pulses and the callback is not run.
    if (RateUsStars->StarsCount <= 0) return StartPulse();
    if (_eventOver) _eventOver(RateUsStars->StarsCount);
}

void RateUsPopupController::OnTapButtonLater() {
    if (_eventOver) _eventOver(0);
}

void RateUsPopupController::OnRated(int /*starsCount*/) {
    if (_textRateUsFlashing) StopPulse();
}

void RateUsPopupController::StartPulse() {
    // A pulse already running is not doubled.
    if (std::exchange(_textRateUsFlashing, true)) return;
    Tween::Scale(TextRateUs, kPulseScale, kPulseSeconds).InRealTime().Repeat(Tween::kForever, LoopMode::PingPong);
}

void RateUsPopupController::StopPulse() {
    Tween::KillAll(TextRateUs);
    _textRateUsFlashing = false;
    // The killed tween may have stopped anywhere between 1 and 1.05.
    TextRateUs->SetLocalScale(1.0f);
}

}  // namespace gobble::game
