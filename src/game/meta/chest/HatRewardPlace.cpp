/*
 * Stages the arrival of a won hat and the popup that offers it for an ad. The place switches
 * between a question mark and a hat image, and moves its rays in and out of view. The popup reuses
 * such a place: Show prepares it, ShowHatImage fills it, and a button or the end of the ad reports
 * through the callback given to OnOver. That callback lasts until Hide, so it has to be set anew
 * for the next showing.
 */
#include "game/meta/chest/HatRewardPlace.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/services/AdPlacements.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

constexpr Vec3 kOutOfSight{1000, 1000, 1000};
constexpr float kEggFadeSeconds = 1;
constexpr Vec3 kPopupPlacePosition{0, 46, 0};
constexpr float kButtonsFallbackSeconds = 2;
constexpr float kWowDelaySeconds = 0.5f;
constexpr float kCelebrationSeconds = 3;

void SetAlpha(UiImage& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

void HatRewardPlace::Initialize() {
    // Must run before the first Show, which moves the rays away; ShowAllEffects brings them back
    // to this position.
    _raysEffectStartPosition = RaysEffect->GetTransform().Position();
}

void HatRewardPlace::Show() {
    SetAlpha(*QuationMark, 1);
    ShowQuationMark(true);
    StopAllEffects();
    // Both effects have just been stopped; the rays alone restart, far outside the view, until
    // ShowAllEffects moves them back.
    RaysEffect->GetTransform().SetPosition(kOutOfSight);
    RaysEffect->Play();
}

void HatRewardPlace::ShowQuationMark(bool isShown) {
    QuationMark->GetObject().SetActive(isShown);
    HatTarget->GetObject().SetActive(isShown && HatTarget->sprite);  // without a hat it would be a bare square
}

void HatRewardPlace::ShowAllEffects() {
    StarsEffect->Play();
    RaysEffect->Play();
    RaysEffect->GetTransform().SetPosition(_raysEffectStartPosition);
}

void HatRewardPlace::StopAllEffects() {
    StarsEffect->Stop();
    RaysEffect->Stop();
}

void HatRewardPlace::PlayStarsEffect() {
    StarsEffect->Play();
}

void HatRewardPlace::ShowHatImage(const Asset<Sprite>& hatImage) {
    HatTarget->sprite = hatImage;
    HatTarget->GetObject().SetActive(true);
}

void HatRewardPlace::ShowSilhouetteToEgg() {
    EggImage->GetObject().SetActive(true);
    Tween::Fade(*EggImage, 1, kEggFadeSeconds).InRealTime();
}

void GetHatPopupController::Show() {
    _view->Show();
    HatRewardPlace->Show();
    // Undoes part of the call above: the popup already knows its hat, so the question mark goes.
    // HatTarget is hidden with it until ShowHatImage is called.
    HatRewardPlace->ShowQuationMark(false);
    HatRewardPlace->ShowSilhouetteToEgg();
    HatRewardPlace->GetTransform().SetLocalPosition(kPopupPlacePosition);
    ShowButtons(true);
    Active = true;
}

void GetHatPopupController::Hide() {
    _callbackOnOver = nullptr;
    Active = false;
    _view->Hide();
}

void GetHatPopupController::ShowHatImage(const Asset<Sprite>& hatImage, const std::string& hatName) {
    TextHat->text = hatName;
    HatRewardPlace->ShowHatImage(hatImage);
}

void GetHatPopupController::OnButtonGetHatClick() {
    velora::IAdsService& ads = velora::Velora::Ads();
    if (!ads.IsRewardedAdReady()) return;
    ShowButtons(false);
    // Brings the buttons back after 2 s if the ad has reported nothing by then, so the popup
    // cannot be left without a way out.
    After(kButtonsFallbackSeconds, [this] { ShowButtons(true); });
    ads.ShowRewardedAd(
        RewardPlaceTo::String(RewardPlace::GetHatPopup), [this](bool isRewarded) { OnAdOver(isRewarded); },
        LevelContextOf(FairPathsLevelController::CurrentLevelNumber));
}

void GetHatPopupController::OnClickButtonExit() {
    if (_callbackOnOver) _callbackOnOver(false);
}

void GetHatPopupController::ShowButtons(bool isShown) {
    ButtonClose->SetActive(isShown);
    ButtonGetReward->SetActive(isShown);
}

void GetHatPopupController::OnAdOver(bool isRewarded) {
    // Stops the fallback timer, which would otherwise bring the buttons back during the
    // celebration. It has to precede the new After calls, or it would cancel those too.
    CancelCalls();
    if (!isRewarded) return ShowButtons(true);
    ShowButtons(false);
    SoundController& sounds = *GameManager::Get<SoundController>();
    sounds.Play("OpenLevelIcon");
    After(kWowDelaySeconds, [] { GameManager::Get<SoundController>()->Play("Wow"); });
    HatRewardPlace->ShowSilhouetteToEgg();
    HatRewardPlace->GetTransform().SetLocalPosition(kPopupPlacePosition);
    // The claim is reported 3 s after the reward, once the sounds have had time to play. Hide may
    // have cleared the callback by then, hence the test.
    After(kCelebrationSeconds, [this] {
        if (_callbackOnOver) _callbackOnOver(true);
    });
}

}  // namespace gobble::game
