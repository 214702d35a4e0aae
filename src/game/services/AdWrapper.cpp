/*
 * Puts the hide switches and a test of the kit in front of the ad calls, and reports the outcome
 * through a callback. Interstitials and rewarded ads have one callback slot each, so a new
 * callback replaces the one still waiting. ShowReward takes what OnRewardOver stored, which must
 * therefore be called first.
 */
#include "game/services/AdWrapper.h"

#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/services/GameEvents.h"
#include "game/shell/SaveBox.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

using velora::Velora;

velora::LevelContext CurrentLevel() {
    return LevelContextOf(FairPathsLevelController::CurrentLevelNumber);
}

}  // namespace

void AdWrapper::ShowBanner() {
    BannerZone->SetActive(!IsHideBanner);
    if (Velora::Initialized() && !IsHideBanner) Velora::Ads().ShowBanner();
}

void AdWrapper::HideBanner() {
    if (Velora::Initialized() && !IsHideBanner) Velora::Ads().HideBanner();
}

void AdWrapper::ShowInterstitial(InterPlace place, Callback callback) {
    _callbackInterOver = std::move(callback);
    // Without the kit, or with interstitials hidden, the caller is answered at once.
    if (!Velora::Initialized() || IsHideInterstitial) return RunOnce(_callbackInterOver, false);
    // The kit's own result is ignored. The reference is tested because the answer may come after
    // this component has gone.
    Velora::Ads().ShowInterstitial(InterPlaceTo::String(place), CurrentLevel(), [self = Ref(this)](bool) {
        if (self) RunOnce(self->_callbackInterOver, true);
    });
}

AdWrapper& AdWrapper::OnInterstitialOver(Callback callback) {
    _callbackInterOver = std::move(callback);
    return *this;
}

AdWrapper& AdWrapper::OnRewardOver(Callback callback) {
    _callbackRewardOver = std::move(callback);
    return *this;
}

AdWrapper& AdWrapper::ShowReward(RewardPlace place) {
    if (!Velora::Initialized() || !Velora::Ads().IsRewardedAdReady()) {
        RunOnce(_callbackRewardOver, false);
        return *this;
    }
    // The event is tracked even if the wrapper has gone. It carries the member name, such as
    // LobbyEpic, while the kit is given "reward_lobby_epic".
    const auto finish = [self = Ref(this), place](bool success) {
        if (success) {
            const int numLevel = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
            Velora::Analytics().TrackEvent(ShowAdEvent(AdId::Reward, numLevel, EnumName(place)));
        }
        if (self) RunOnce(self->_callbackRewardOver, success);
    };
    Velora::Ads().ShowRewardedAd(RewardPlaceTo::String(place), finish, CurrentLevel());
    return *this;
}

}  // namespace gobble::game
