/*
 * Runs a skip button that pays with a free skip or a rewarded ad and reports success through
 * EventClicked. Show loads the count and arms the button, and without free skips TestRewardReady
 * keeps re-arming a timer that follows the ad's readiness. A click disarms everything first. After
 * a free skip the button stays off until Show is called again, while on the ad path it calls Show
 * itself.
 */
#include "game/solution/SkipSystem.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/meta/tabs/SwitchButton.h"
#include "game/screens/BaseButton.h"
#include "game/services/AdWrapper.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void SkipSystem::Show() {
    _active = true;
    _freeCount = SaveBoxLoader::Load().freeSkipCount;
    StopTimers();
    Tween::KillAll(SwitchButtonSkip->GetTransform());
    GetObject().SetActive(true);
    UpdateVisual();
}

void SkipSystem::UpdateVisual() {
    if (TextFreeCount) TextFreeCount->text = std::to_string(_freeCount);
    SwitchButtonSkip->TurnOn();
    EnableButton(true);
    const bool hasFree = _freeCount > 0;
    if (FreeContent) FreeContent->SetActive(hasFree);
    if (AdContent) AdContent->SetActive(!hasFree);
    if (!hasFree) TestRewardReady();
}

void SkipSystem::TestRewardReady() {
    // Clearing the timers first keeps a single poll alive, however often this is called. Until
    // Velora is initialized, the switch is left as it was and the poll goes on.
    StopTimers();
    if (velora::Velora::Initialized()) {
        if (velora::Velora::Ads().IsRewardedAdReady()) {
            SwitchButtonSkip->TurnOn();
        } else {
            SwitchButtonSkip->TurnOff();
        }
    }
    // Unscaled time lets the poll continue while the game's time is slowed or stopped.
    _timer = Delay::Second(
        *this, kAdPollSeconds, [this] { TestRewardReady(); }, /*unscaledTime=*/true);
}

void SkipSystem::Disable() {
    StopTimers();
    SwitchButtonSkip->TurnOff();
    Tween::KillAll(SwitchButtonSkip->GetTransform());
    EnableButton(false);
    _active = false;
}

void SkipSystem::OnSkipButtonClick() {
    if (!_active) return;
    Disable();
    if (_freeCount > 0) {
        --_freeCount;
        SaveBoxLoader::Update([this](SaveBox& save) { save.freeSkipCount = _freeCount; });
        EventClicked.Raise();
        return;
    }
    // Must follow Disable, which would stop this timer too. It brings the button back with a
    // freshly loaded count, even if no reward callback arrives.
    _timer = Delay::Second(*this, kBackAfterClickSeconds, [this] { Show(); });
    if (GameConfig().SkipWithoutAd == 1) {
        EventClicked.Raise();
        return;
    }
    const auto onReward = [this](bool isRewarded) {
        if (isRewarded) {
            EventClicked.Raise();
        } else {
            // Without a reward no event is raised, and the button returns at once instead of
            // waiting for the timer.
            Show();
        }
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onReward).ShowReward(RewardPlace::IngameSkipLevel);
}

void SkipSystem::StopTimers() {
    StopAllRoutines();
}

void SkipSystem::EnableButton(bool isEnabled) {
    if (const Ref<BaseButton> button = SwitchButtonSkip->GetComponent<BaseButton>()) button->Enabled = isEnabled;
}

}  // namespace gobble::game
