/*
 * Polls the ads kit in a routine and switches a list of objects to match the answer. The handle in
 * _pending ties StartTest and StopTest to the same routine.
 */
#include "game/services/RewardReadyTester.h"

#include "engine/scene/SceneObject.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

using velora::Velora;

void RewardReadyTester::StartTest() {
    _pending.Stop();
    _pending = StartRoutine(Poll());
}

void RewardReadyTester::StopTest() {
    _pending.Stop();
}

bool RewardReadyTester::IsRewardReady() {
    return Velora::Initialized() && Velora::Ads().IsRewardedAdReady();
}

Routine RewardReadyTester::Poll() {
    while (true) {
        Check();
        // Waits in real time, so the checks go on while game time is paused.
        co_await RealSeconds(DelaySecond);
    }
}

void RewardReadyTester::Check() {
    // The debug answer needs no kit; otherwise the objects stay as they are until it is up.
    if (UseDebugCheck) {
        ShowHide(DebugRewardIsReady);
    } else if (Velora::Initialized()) {
        ShowHide(Velora::Ads().IsRewardedAdReady());
    }
}

void RewardReadyTester::ShowHide(bool isShown) const {
    for (const Ref<SceneObject>& object : ObjectsShowHide) {
        if (object) object->SetActive(isShown);
    }
}

}  // namespace gobble::game
