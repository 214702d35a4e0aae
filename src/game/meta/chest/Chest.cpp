#include "game/meta/chest/Chest.h"

#include <algorithm>

#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {
namespace {

constexpr float kIdleScale = 1.04f;
constexpr float kIdleHalfSeconds = 0.6f;
constexpr float kLidSeconds = 0.35f;
constexpr float kPopupRise = 60;  // canvas units
constexpr float kPopupRiseSeconds = 1;
constexpr float kPopupScaleSeconds = 0.5f;

void SetPlaying(const Ref<ParticleEffect>& effect, bool isPlaying) {
    if (!effect) return;
    if (isPlaying) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

}  // namespace

void Chest::Initialize() {
    RewardCoinsPopup->GetObject().SetActive(false);
    _coinsPopupStartPosition = RewardCoinsPopup->LocalPosition();
}

void Chest::Activate() {
    Tween::KillAll(*RewardCoinsPopup);
    RewardCoinsPopup->GetObject().SetActive(false);
    RewardCoinsPopup->SetLocalPosition(_coinsPopupStartPosition);
    CoinsRewardImage->SetActive(false);
    HatRewardImage->GetObject().SetActive(false);
    StopEffects();
    StopMotion();
    Picture->sprite = ClosedSprite;
    IsOpen = false;
    TextCoinsRewarded->SetActive(false);
    HatRewarded->GetObject().SetActive(false);
    SetAdMode(false);
    ShowRedPlast(false);
}

void Chest::SetAdMode(bool isAdMode) {
    IsAdMode = isAdMode;
    AdImage->SetActive(isAdMode);
}

void Chest::PutReward(int coinsCount) {
    Reward = RewardType::Coins;
    CoinsRewardImage->SetActive(true);
    HatRewardImage->GetObject().SetActive(false);
    CoinsRewardValue = coinsCount;
    TextCoinsRewarded->GetComponentInChildren<gobble::Text>()->text = fmt::format("+{}", coinsCount);
    TextCoinsRewarded->SetActive(true);
}

void Chest::PutReward(const Asset<Sprite>& hatSprite, const std::string& hatName) {
    Reward = RewardType::Hat;
    CoinsRewardImage->SetActive(false);
    HatRewardImage->sprite = hatSprite;
    HatRewardImage->GetObject().SetActive(true);
    HatName = hatName;
    HatRewarded->sprite = hatSprite;
    HatRewarded->GetObject().SetActive(true);
}

void Chest::Idle() {
    StopMotion();
    Picture->sprite = ClosedSprite;
    SetPlaying(EffectIdle, true);
    SetPlaying(EffectOpen, false);
    Tween::Scale(Picture->GetTransform(), kIdleScale, kIdleHalfSeconds)
        .InRealTime()
        .Repeat(Tween::kForever, LoopMode::PingPong);
}

void Chest::Open() {
    StopMotion();
    SetPlaying(EffectIdle, false);
    SetPlaying(EffectOpen, true);
    IsOpen = true;
    Picture->sprite = OpenSprite;
    Picture->GetTransform().SetLocalScale(0.8f);
    Tween::Scale(Picture->GetTransform(), 1.0f, kLidSeconds).With(Ease::OutBack).InRealTime().Then(*this, [this] {
        OnChestOpened();
    });
}

void Chest::Close() {
    StopMotion();
    Picture->sprite = ClosedSprite;
    Picture->GetTransform().SetLocalScale(1.1f);
    Tween::Scale(Picture->GetTransform(), 1.0f, kLidSeconds).With(Ease::OutBack).InRealTime();
    StopEffects();
    SetAdMode(false);
}

void Chest::Deactivate() {
    StopMotion();
    StopEffects();
    IsOpen = false;
}

void Chest::ShowCoinsPopup() {
    Transform& label = *RewardCoinsPopup;
    label.GetObject().GetComponentInChildren<gobble::Text>()->text = fmt::format("+{}", CoinsRewardValue);
    label.SetLocalScale(0.0f);
    label.GetObject().SetActive(true);
    Tween::MoveLocalY(label, _coinsPopupStartPosition.y + kPopupRise, kPopupRiseSeconds)
        .With(Ease::OutSine)
        .InRealTime();
    Tween::Scale(label, 1.0f, kPopupScaleSeconds).With(Ease::OutSine).InRealTime().Then(*this, [this] {
        Tween::Scale(*RewardCoinsPopup, 0.0f, kPopupScaleSeconds).With(Ease::OutSine).InRealTime().Then(*this, [this] {
            RewardCoinsPopup->GetObject().SetActive(false);
        });
    });
}

void Chest::HideCoinsRewardImage() {
    CoinsRewardImage->SetActive(false);
    StopEffects();
}

void Chest::HideHatRewardImage() {
    HatRewardImage->GetObject().SetActive(false);
    StopEffects();
}

void Chest::OnClick() {
    if (!IsOpen) StaticEventChestSelected.Raise(*this);
}

void Chest::OnChestOpened() {
    StaticEventChestOpened.Raise(*this);
}

void Chest::StopEffects() {
    SetPlaying(EffectIdle, false);
    SetPlaying(EffectOpen, false);
}

void Chest::StopMotion() {
    Tween::KillAll(Picture->GetTransform());
    Picture->GetTransform().SetLocalScale(1.0f);
}

void KeyBar::AddKey(int count) {
    KeysCount = std::clamp(KeysCount + count, 0, static_cast<int>(KeyCells.size()));
    for (int i = 0; i < std::ssize(KeyCells); ++i) KeyCells[i]->Open(i < KeysCount);
}

void Get3KeysSystem::Show(bool isShown, bool adMode) {
    IsAdMode = adMode;
    AdImage->SetActive(adMode);
    if (isShown && adMode) return RewardReadyTester->StartTest();
    RewardReadyTester->StopTest();
    ButtonGet3Keys->SetActive(isShown);
}

}  // namespace gobble::game
