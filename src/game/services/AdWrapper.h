#pragma once

#include <functional>

#include "game/services/AdPlacements.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// The game's way to the kit's ads: adds its own switches, the placement and the level.
class AdWrapper final : public BaseGameController {
public:
    /// Each runs at most once, and not at all if it is replaced first.
    using Callback = std::function<void(bool)>;

    bool IsHideInterstitial = false;
    bool IsHideBanner = false;
    Ref<SceneObject> BannerZone;

    void ShowBanner();
    void HideBanner();

    /// The callback is told whether the kit was asked, not whether an ad was shown.
    void ShowInterstitial(InterPlace place, Callback callback);
    AdWrapper& OnInterstitialOver(Callback callback);

    /// The callback is told whether the next ShowReward earned its reward.
    AdWrapper& OnRewardOver(Callback callback);
    AdWrapper& ShowReward(RewardPlace place);

private:
    Callback _callbackRewardOver;
    Callback _callbackInterOver;

    SCENE_FIELDS(AdWrapper, IsHideInterstitial, IsHideBanner, BannerZone)
};

}  // namespace gobble::game
