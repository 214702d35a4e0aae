/*
 * Runs an ad offer from opening to payout while game time is stopped. Show freezes time and starts
 * a routine that mirrors the bar; ShowAd hides the buttons and asks for the ad, whose answer
 * reaches OnAdOver. A refusal brings the buttons back, and a reward goes to the stored callback
 * and then to OnRewarded. The waits use real time, because scaled time does not move here.
 */
#include "game/meta/hearts/RefillAdPopup.h"

#include <fmt/format.h>

#include "game/services/AdWrapper.h"
#include "game/services/RewardReadyTester.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr float kAdFallbackDelay = 2;  // real seconds without an answer before the buttons come back

}  // namespace

void RefillAdPopup::Show() {
    if (Active) return;
    _view->Show();
    Active = true;
    if (!_startTimeScale) _startTimeScale = Time::Scale();
    Time::SetScale(0);
    ShowButtons(true);
    RewardReadyTester->StartTest();
    GameManager::Get<SoundController>()->Play("NoEnought");
    StartRoutine(MirrorBar());
}

void RefillAdPopup::Hide() {
    // Taking the saved scale out lets Hide run twice without touching time again, as when a
    // callback hides the popup before OnRewarded does.
    if (const std::optional<float> scale = std::exchange(_startTimeScale, std::nullopt)) Time::SetScale(*scale);
    StopAllRoutines();
    CancelCalls();
    RewardReadyTester->StopTest();
    _callbackClose = nullptr;
    Active = false;
    _view->Hide();
}

void RefillAdPopup::OnClickButtonExit() {
    mox::Jot::Log(fmt::format("{} OnClickButtonExit 1", LogName()));
    if (!Active) return;
    mox::Jot::Log(fmt::format("{} OnClickButtonExit 2", LogName()));
    // Without a caller to close it, the popup closes itself.
    if (!_callbackClose) return Hide();
    // Closing is left to the callback here.
    RunOnce(_callbackClose, false);
}

void RefillAdPopup::ShowAd() {
    if (!RewardReadyTester::IsRewardReady()) return;
    ButtonAdd()->SetActive(false);
    ButtonClose->SetActive(false);
    RewardReadyTester->StopTest();
    TextAdNotReady->SetActive(false);
    CallAfter(
        kAdFallbackDelay,
        [this] {
            ShowButtons(true);
            RewardReadyTester->StartTest();
        },
        Clock::Real);
    const auto onOver = [self = Ref(this)](bool isRewarded) {
        if (self) self->OnAdOver(isRewarded);
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onOver).ShowReward(RewardPlace::HeartBar);
}

void RefillAdPopup::ShowButtons(bool withNotReadyText) {
    ButtonAdd()->SetActive(true);
    ButtonClose->SetActive(true);
    TextAdNotReady->SetActive(withNotReadyText);
}

void RefillAdPopup::OnAdOver(bool isRewarded) {
    // Drops the fallback, which would start the tester a second time after a refusal.
    CancelCalls();
    if (!isRewarded) {
        ShowButtons(true);
        RewardReadyTester->StartTest();
        return;
    }
    // Read before the call, because a callback that hides the popup clears _callbackClose, and
    // OnRewarded would then add the reward again.
    const bool hadCallback = static_cast<bool>(_callbackClose);
    if (_callbackClose) _callbackClose(true);
    ShowButtons(false);
    RewardReadyTester->StopTest();
    GameManager::Get<SoundController>()->Play("CoinsAdded");
    OnRewarded(hadCallback);
}

Routine RefillAdPopup::MirrorBar() {
    while (IsBarAddShown()) {
        Mirror();
        co_await RealSeconds(MirrorPeriod());
    }
    Hide();
}

}  // namespace gobble::game
