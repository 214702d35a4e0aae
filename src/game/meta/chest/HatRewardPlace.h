#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ScreenController.h"

namespace gobble {
class ParticleEffect;
}

namespace gobble::game {

/// Where a hat that was won lands: a question mark over an egg until it comes, then stars and rays.
class HatRewardPlace final : public Component {
public:
    Ref<UiImage> HatTarget;
    Ref<UiImage> EggImage;
    Ref<UiImage> QuationMark;
    Ref<ParticleEffect> StarsEffect;
    Ref<ParticleEffect> RaysEffect;

    void Initialize();
    /// Empty again, with the rays playing out of sight.
    void Show();
    void ShowQuationMark(bool isShown);
    void ShowAllEffects();
    void StopAllEffects();
    void PlayStarsEffect();
    void ShowHatImage(const Asset<Sprite>& hatImage);
    void ShowSilhouetteToEgg();
    void Hide() {}

private:
    Vec3 _raysEffectStartPosition{0};

    SCENE_FIELDS(HatRewardPlace, HatTarget, EggImage, QuationMark, StarsEffect, RaysEffect)
};

/// Offers a hat that was won, for watching an ad. It only reports the choice.
class GetHatPopupController final : public ScreenController {
public:
    bool Active = false;
    Ref<SceneObject> ButtonClose;
    Ref<SceneObject> ButtonGetReward;
    Ref<gobble::Text> TextHat;
    Ref<game::HatRewardPlace> HatRewardPlace;

    void Activate() override { HatRewardPlace->Initialize(); }
    void Show() override;
    void Hide() override;
    void ShowHatImage(const Asset<Sprite>& hatImage, const std::string& hatName);
    /// Told true when the hat was claimed, false when it was declined.
    GetHatPopupController& OnOver(std::function<void(bool)> callback) {
        _callbackOnOver = std::move(callback);
        return *this;
    }

    void OnButtonGetHatClick();
    void OnClickButtonExit();

private:
    void ShowButtons(bool isShown);
    void OnAdOver(bool isRewarded);
    /// On real time, so that the popup also plays over a paused level.
    void After(float seconds, Action action) { CallAfter(seconds, std::move(action), Clock::Real); }

    std::function<void(bool)> _callbackOnOver;

    SCENE_FIELDS(GetHatPopupController, ButtonClose, ButtonGetReward, TextHat, HatRewardPlace, OnButtonGetHatClick,
                 OnClickButtonExit)
};

}  // namespace gobble::game
