/*
 * Runs a frame-driven countdown: Play arms it, each frame writes the time left and then subtracts
 * real time, and reaching zero disarms it and runs the callback.
 */
#include "game/meta/hearts/CountdownTimer.h"

#include <cmath>

#include <fmt/format.h>

namespace gobble::game {

void CountdownTimer::Play(float totalTime) {
    _timeLeft = totalTime;
    _activate = true;
}

void CountdownTimer::Stop() {
    _callBackOver = nullptr;
    _activate = false;
}

CountdownTimer& CountdownTimer::OnTimerOver(Action callback) {
    _callBackOver = std::move(callback);
    return *this;
}

void CountdownTimer::OnFrame() {
    if (!_activate) return;
    if (_timeLeft > 0) {
        // Both parts round down, so 65.5 seconds read 01:05.
        const auto minutes = static_cast<int>(std::floor(_timeLeft / 60));
        const auto seconds = static_cast<int>(std::floor(std::fmod(_timeLeft, 60.0f)));
        if (TimerText) TimerText->text = fmt::format("{:02}:{:02}", minutes, seconds);
        _timeLeft -= Time::Delta(Clock::Real);
        return;
    }
    // Cleared before the callback, so that a Play inside it keeps the timer running.
    _activate = false;
    RunOnce(_callBackOver);
}

}  // namespace gobble::game
