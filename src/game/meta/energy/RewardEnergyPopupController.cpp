/*
 * Plays the claim of the starting reward: the energy count rises while the reward text falls, then
 * the popup slides away and runs the caller's callback. Activate must come first, as it loads the
 * amounts, the resting position and the sounds. A click only starts the count, OnFrame advances
 * it, and FinishCounting sets off the delay and the slide.
 */
#include "game/meta/energy/RewardEnergyPopupController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/media/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr int kCounterSounds = 6;

int RoundHalfToEven(float value) {
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));  // the default rounding goes to even
}

}  // namespace

void RewardEnergyPopupController::Activate() {
    _energyCount = GameConfig().StartEnergy;
    _reward = GameConfig().RewardEnergyOnStart;
    // Taken before a slide can move the popup; Show puts it back here.
    _showPosition = _popup->LocalPosition();
    _soundController = GameManager::Get<SoundController>();
    for (int i = 1; i <= kCounterSounds; ++i) {
        _soundCounterList.push_back(_soundController->GetSound(fmt::format("Counter_{}", i)));
    }
}

void RewardEnergyPopupController::Show() {
    Active = true;
    _isCounting = false;
    // A slide still running from an earlier claim would pull the popup away from the position set
    // next.
    Tween::KillAll(_popup);
    _popup->SetLocalPosition(_showPosition);
    _energyCountText->text = std::to_string(_energyCount);
    _rewardText->text = fmt::format("+{}", _reward);
    _buttonLock->SetActive(false);
    _buttonClame->interactable = true;
    if (_buttonPulse) _buttonPulse->Restart();
    _soundController->Play("OpenLevelIcon");
    _view->Show();
}

void RewardEnergyPopupController::Hide() {
    // A claim under way still counts, slides away and reports back: closing the popup must not lose it.
    Active = false;
    _view->Hide();
}

void RewardEnergyPopupController::OnButtonClameClick() {
    // The button's interactable flag doubles as the mark of a claim made, so a second click cannot
    // restart the count.
    if (!Active || !_buttonClame->interactable) return;
    _buttonClame->interactable = false;
    if (_buttonPulse) _buttonPulse->Rewind();
    _isCounting = true;
    _elapsed = 0;
    // Starts at the number already on display, so the first sound waits for the first change.
    _shown = _energyCount;
}

void RewardEnergyPopupController::OnFrame() {
    if (!_isCounting) return;
    _elapsed += Time::Delta();
    // The clamp keeps a long frame from overshooting: 0.6 s of 0.5 s still gives 1.
    const float t = std::clamp(_elapsed / _countDuration, 0.0f, 1.0f);
    const int target = _energyCount + _reward;
    // From 5 with a reward of 10, 0.15 s of 0.5 s gives t = 0.3: the count shows 8 and the reward
    // text +7.
    const int shown = RoundHalfToEven(static_cast<float>(_energyCount) + static_cast<float>(_reward) * t);
    if (shown != _shown) {
        _shown = shown;
        _energyCountText->text = std::to_string(shown);
        if (!_soundCounterList.empty()) {
            if (const Ref<AudioSource>& sound = _soundCounterList[_soundCounterIndex]) sound->Play();
            // One sound for each change of the number, in turn; with six sounds, index 5 goes back
            // to 0. Show does not reset the index, so the next claim carries on from there.
            _soundCounterIndex = (_soundCounterIndex + 1) % static_cast<int>(_soundCounterList.size());
        }
    }
    _rewardText->text = fmt::format("+{}", RoundHalfToEven(static_cast<float>(_reward) * (1 - t)));
    if (_elapsed >= _countDuration) {
        _energyCountText->text = std::to_string(target);
        FinishCounting();
    }
}

void RewardEnergyPopupController::FinishCounting() {
    _isCounting = false;
    _rewardText->text.clear();
    _buttonLock->SetActive(true);
    _animator->Play("RewardAnimation");
    _soundController->Play("FreeRefill");
    // Delay and slide run in real time, so they go on even while game time stands still, unlike
    // the count. The callback waits for the end of the slide, so the energy is credited only after
    // the popup has moved away.
    CallAfter(
        _hideDelay,
        [this] {
            Tween::Move(_popup, _hidePosition->Position(), _hideDuration)
                .With(Ease::InBack)
                .InRealTime()
                .Then(Ref(this), [this] { RunOnce(_callbackOver); });
        },
        Clock::Real);
}

}  // namespace gobble::game
