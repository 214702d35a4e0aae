/*
 * Keeps a saved counter in step with wall-clock time. Show reloads the record and hands what the
 * time away earned to CatchUp, while a running countdown adds one at a time through
 * OnCountdownOver. ChangeCount clamps the count, restarts or stops the countdown, saves and
 * redraws.
 */
#include "game/meta/hearts/RefillBar.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Animator.h"
#include "game/shell/Delay.h"

namespace gobble::game {
namespace {

constexpr int kCountdownEndDelay = 1;  // frames of real time before the step is credited

}  // namespace

// With count 2, pull 0, step 30 and max 5, 70 seconds give a gain of 2 and 90 - 70 = 20 seconds to
// the next step. Showing again at 80 seconds, with count 4 and pull 2, gains 0 and leaves 10.
RefillCatchUp CatchUpRefill(int count, int pull, double passed, int step, int max) {
    // Clamped before the cast, since a very old date can give more steps than an int holds.
    const auto steps = static_cast<int>(std::clamp(passed / step, 0.0, static_cast<double>(max)));
    // In double: a damaged pull or count at the end of its range would overflow an int here.
    const double owed = static_cast<double>(step) * (static_cast<double>(max) + pull - count);
    auto remaining = static_cast<float>(owed - passed);
    // Only the time to the next step counts, not to the maximum: in the same example 10 seconds
    // leave 80, which becomes (80 - 30) mod 30 = 20.
    if (remaining > static_cast<float>(step)) {
        remaining = std::fmod(remaining - static_cast<float>(step), static_cast<float>(step));
    }
    return {.gain = std::max(steps - pull, 0), .remaining = remaining, .pull = std::max(steps, pull)};
}

void RefillBar::Show() {
    if (!Initialized) return;
    Active = true;
    View().SetActive(true);

    Countdown()->Stop();
    SaveBox save = SaveBoxLoader::Load();
    _count = save.*_fields.count;
    const DateTime reference = StoredMoment("moment of the last refill", save.*_fields.date);
    const RefillCatchUp catchUp =
        CatchUpRefill(_count, save.*_fields.pull, (DateTime::Now() - reference).TotalSeconds(), _step, _max);
    // Written before CatchUp, because ChangeCount loads the record afresh.
    save.*_fields.pull = catchUp.pull;
    SaveBoxLoader::Write(save);
    CatchUp(catchUp);
}

void RefillBar::Hide() {
    Countdown()->Stop();
    View().SetActive(false);
    Active = false;
}

void RefillBar::Setup(int step, int max) {
    // CatchUpRefill divides by the step.
    _step = std::max(step, 1);
    _max = max;
    _animator = GetComponent<Animator>();
    Initialized = true;
}

void RefillBar::PlayState(const std::string& state, float speed) const {
    if (!_animator) return;
    _animator->speed = speed;
    _animator->Play(state);
}

void RefillBar::ChangeCount(int add, bool withAnim, float timerDelay, bool saveDateTime, int upperBound) {
    _count = std::clamp(ClampedSum(_count, add), 0, std::max(upperBound, 0));
    const bool isBelowMax = _count < _max;
    ShowBelowMax(isBelowMax);
    SaveBox save = SaveBoxLoader::Load();
    if (isBelowMax) {
        Countdown()->OnTimerOver([this] { OnCountdownOver(); }).Play(timerDelay);
        if (saveDateTime) {
            // Date and pull move together: an old pull on a new date would hold back steps not yet
            // credited.
            save.*_fields.date = DateTime::Now().ToGeneralText();
            save.*_fields.pull = 0;
        }
    } else {
        Countdown()->Stop();
    }
    save.*_fields.count = _count;
    SaveBoxLoader::Write(save);
    CountText()->text = std::to_string(_count);
    ShowChange(add, withAnim);
}

void RefillBar::OnFocus(bool hasFocus) {
    // Showing again credits the time spent in the background.
    if (hasFocus && Initialized && IsShown()) Show();
}

void RefillBar::OnPause(bool isPaused) {
    if (!isPaused && Initialized && IsShown()) Show();
}

void RefillBar::OnCountdownOver() {
    Delay::Frames(
        *this, kCountdownEndDelay, [this] { ChangeCount(+1, true, static_cast<float>(_step), true, _max); }, true);
}

}  // namespace gobble::game
