#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// Shows its objects while a rewarded ad is ready, and hides them while none is, checking now and then.
class RewardReadyTester final : public Component {
public:
    float DelaySecond = 1;  // real seconds between two checks
    std::vector<Ref<SceneObject>> ObjectsShowHide;
    bool UseDebugCheck = false;
    bool DebugRewardIsReady = false;

    /// Checks now and from then on. Started twice, it still checks once at a time.
    void StartTest();
    /// The objects keep their state.
    void StopTest();

    /// Whether the kit is up and has a rewarded ad to show.
    static bool IsRewardReady();

private:
    Routine Poll();
    void Check();
    void ShowHide(bool isShown) const;

    RoutineHandle _pending;

    SCENE_FIELDS(RewardReadyTester, DelaySecond, ObjectsShowHide, UseDebugCheck, DebugRewardIsReady)
};

}  // namespace gobble::game
