/*
 * Puts a chest through its showing: Activate resets it to a closed, empty state, Idle starts it
 * moving, Open and PutReward fill and open it, and Close or Deactivate ends its effects. A tap and
 * the lid animation leave through static events, so the listener decides what happens next.
 * PlayState drives the animation, and the IsOpen flag keeps an opened chest from being selected
 * again. The key bar and the button for more keys are implemented here too.
 */
#include "game/meta/chest/Chest.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {
namespace {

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
    _animator = GetComponent<Animator>();
    // A speed of 0 holds the animator still until PlayState sets it back to 1.
    _animator->speed = 0;
    RewardCoinsPopup->GetObject().SetActive(false);
    // Must be read before the first popup moves the label: Activate returns it here and
    // ShowCoinsPopup measures its rise from here.
    _coinsPopupStartPosition = RewardCoinsPopup->LocalPosition();
}

void Chest::Activate() {
    // Running tweens go first, or they would carry on moving and scaling the label after the reset
    // below.
    Tween::KillAll(*RewardCoinsPopup);
    RewardCoinsPopup->GetObject().SetActive(false);
    RewardCoinsPopup->SetLocalPosition(_coinsPopupStartPosition);
    CoinsRewardImage->SetActive(false);
    HatRewardImage->GetObject().SetActive(false);
    StopEffects();
    _animator->speed = 0;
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
    PlayState("Chest_Idle");
    SetPlaying(EffectIdle, true);
    SetPlaying(EffectOpen, false);
}

void Chest::Open() {
    PlayState("Chest_Open");
    SetPlaying(EffectIdle, false);
    SetPlaying(EffectOpen, true);
    IsOpen = true;
}

void Chest::Close() {
    PlayState("Chest_Close");
    StopEffects();
    SetAdMode(false);
}

void Chest::Deactivate() {
    _animator->speed = 1;
    StopEffects();
    IsOpen = false;
}

void Chest::ShowCoinsPopup() {
    Transform& label = *RewardCoinsPopup;
    label.GetObject().GetComponentInChildren<gobble::Text>()->text = fmt::format("+{}", CoinsRewardValue);
    label.SetLocalScale(0.0f);
    label.GetObject().SetActive(true);
    // The rise takes 1 s, while growing and then shrinking take 0.5 s each, so the label vanishes
    // as it reaches the top. The goal counts from the stored start, not from where the label is
    // now.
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
    // IsOpen is set as soon as Open is called, so further taps are ignored while the lid is still
    // moving.
    if (!IsOpen) StaticEventChestSelected.Raise(*this);
}

void Chest::OnChestOpened() {
    StaticEventChestOpened.Raise(*this);
}

void Chest::StopEffects() {
    SetPlaying(EffectIdle, false);
    SetPlaying(EffectOpen, false);
}

void Chest::PlayState(const std::string& state) {
    _animator->Play(state);
    _animator->speed = 1;
}

void KeyBar::AddKey(int count) {
    // With three cells, 2 keys plus 3 gives 3, and 0 keys minus 1 stays 0.
    KeysCount = std::clamp(KeysCount + count, 0, static_cast<int>(KeyCells.size()));
    // Cells fill from the front: a count of 2 opens cells 0 and 1 and closes the rest.
    for (int i = 0; i < std::ssize(KeyCells); ++i) KeyCells[i]->Open(i < KeysCount);
}

void Get3KeysSystem::Show(bool isShown, bool adMode) {
    IsAdMode = adMode;
    AdImage->SetActive(adMode);
    // The tester takes over the button here. In the other cases it is stopped before the button is
    // set directly. Show(false, true) therefore hides the button but leaves IsAdMode true.
    if (isShown && adMode) return RewardReadyTester->StartTest();
    RewardReadyTester->StopTest();
    ButtonGet3Keys->SetActive(isShown);
}

}  // namespace gobble::game
