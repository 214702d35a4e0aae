#include "game/services/RewardReadyTester.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/Delay.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

using velora::Velora;

void RewardReadyTester::StartTest() {
    Check();
}

void RewardReadyTester::StopTest() {
    _pending.Stop();
}

void RewardReadyTester::Check() {
    _pending.Stop();
    if (UseDebugCheck) {
        ShowHide(DebugRewardIsReady);
    } else if (Velora::Initialized()) {
        ShowHide(Velora::Ads().IsRewardedAdReady());
    }
    _pending = Delay::Second(
        *this, DelaySecond, [this] { Check(); }, true);
}

void RewardReadyTester::ShowHide(bool isShown) const {
    for (const Ref<SceneObject>& object : ObjectsShowHide) {
        if (object) object->SetActive(isShown);
    }
}

}  // namespace gobble::game
