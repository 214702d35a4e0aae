#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

/// While it runs, its objects are shown exactly when a rewarded ad is ready.
class RewardReadyTester final : public Component {
public:
    void StartTest() {
        _isTesting = true;
        Test();
    }
    void StopTest() { _isTesting = false; }

    static bool IsRewardReady() { return velora::Velora::Initialized() && velora::Velora::Ads().IsRewardedAdReady(); }

private:
    void OnFrame() override {
        if (_isTesting) Test();
    }
    void Test() const {
        const bool isReady = IsRewardReady();
        for (const Ref<SceneObject>& object : _objects) {
            if (object) object->SetActive(isReady);
        }
    }

    std::vector<Ref<SceneObject>> _objects;
    bool _isTesting = false;

    SCENE_FIELDS(RewardReadyTester, _objects)
};

}  // namespace gobble::game
