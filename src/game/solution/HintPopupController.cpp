/*
 * Runs the popup that trades a rewarded ad for free hints. The get button asks for the ad, a
 * granted reward adds the hints to the save and opens the hint, and a delayed Hide follows. The
 * delays and the pulse run in real time, so a stopped game clock does not hold them up.
 */
#include "game/solution/HintPopupController.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/screens/ViewUI.h"
#include "game/services/AdWrapper.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/solution/HintSystem.h"

namespace gobble::game {

void HintPopupController::Initialize() {
    _view = GetComponentInChildren<ViewUI>(Search::IncludeInactive);
    // Only the view is switched off. The popup's own object stays on.
    if (_view) _view->GetObject().SetActive(false);
    GetObject().SetActive(true);
}

void HintPopupController::Activate() {
    _rewardCount = GameConfig().PopupRewardHintCount;
}

HintPopupController& HintPopupController::OnHide(Action callback) {
    _callbackOnHide = std::move(callback);
    return *this;
}

void HintPopupController::EnableButtons(bool isEnabled) {
    if (ButtonGet) ButtonGet->interactable = isEnabled;
    if (ButtonClose) ButtonClose->interactable = isEnabled;
}

void HintPopupController::ShowButtons(bool isShown) {
    if (ButtonGet) ButtonGet->GetObject().SetActive(isShown);
    if (ButtonClose) ButtonClose->GetObject().SetActive(isShown);
}

void HintPopupController::OnButtonGet() {
    // Blocks a second tap while the ad is being requested. The buttons come back after two seconds
    // even if no answer arrives, or earlier if the reward is refused.
    EnableButtons(false);
    Delay::Second(
        *this, kButtonsBackSeconds, [this] { EnableButtons(true); }, /*unscaledTime=*/true);
    const auto onReward = [this](bool isRewarded) {
        if (isRewarded) {
            TakeReward();
        } else {
            EnableButtons(true);
        }
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onReward).ShowReward(RewardPlace::HintPackButton);
}

void HintPopupController::TakeReward() {
    // Hidden as well as disabled, because the timer started in OnButtonGet may enable the buttons
    // again meanwhile.
    ShowButtons(false);
    // Two hints and a reward of 3 make 5. The save is written before the hint system is shown, so
    // a load from there on finds the new count.
    SaveBoxLoader::Update([this](SaveBox& save) { save.freeHintCount = ClampedSum(save.freeHintCount, _rewardCount); });
    if (const Ref<HintSystem> hint = Scenes::Find<HintSystem>(Search::IncludeInactive)) hint->Show(true);
    if (ImageHint) {
        const Vec3 scale = ImageHint->LocalScale();
        // Swings between the normal size and 1.1 times that without end, until Hide kills the
        // tween.
        Tween::Scale(ImageHint, scale * kPulseScale, kPulseSeconds)
            .InRealTime()
            .Repeat(Tween::kForever, LoopMode::PingPong);
    }
    GameManager::Get<SoundController>()->Play("GetPopupReward");
    Delay::Second(
        *this, kHideAfterRewardSeconds, [this] { Hide(); }, /*unscaledTime=*/true);
}

void HintPopupController::Hide() {
    // A repeated call, such as the close button followed by the delayed Hide, must not schedule
    // the callback twice.
    if (!_active) return;
    _active = false;
    EnableButtons(false);
    if (ImageHint) Tween::KillAll(ImageHint);
    if (_view) _view->Hide();
    Delay::Second(
        *this, kHideSeconds,
        [this] {
            // The time scale is set before the callback, so the callback already runs under it.
            // The wait of a quarter second gives the view time to disappear.
            Time::SetScale(_timeScale);
            RunOnce(_callbackOnHide);
        },
        /*unscaledTime=*/true);
}

}  // namespace gobble::game
