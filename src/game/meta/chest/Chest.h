#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace gobble {
class Animator;
class ParticleEffect;
}  // namespace gobble

namespace gobble::game {

class RewardReadyTester;

/// A chest of the chest screen. It holds coins or a hat, and opens with a key or, when none is left, for an ad.
class Chest final : public Component {
public:
    enum class RewardType { Coins, Hat };
    NESTED_ENUM_NAMES(RewardType, Coins, Hat)

    /// A closed chest was tapped.
    static inline Event<Chest&> StaticEventChestSelected;
    /// Its lid is open.
    static inline Event<Chest&> StaticEventChestOpened;

    Ref<ParticleEffect> EffectOpen;
    Ref<ParticleEffect> EffectIdle;
    Ref<Transform> RewardCoinsPopup;  // the label that floats up with the amount won
    Ref<SceneObject> CoinsRewardImage;
    Ref<UiImage> HatRewardImage;
    Ref<SceneObject> AdImage;
    Ref<SceneObject> TextCoinsRewarded;  // its text is on a child
    Ref<UiImage> HatRewarded;            // the hat shown on the open chest
    Ref<SceneObject> BackHatRedPlast;    // marks a hat that was not claimed
    bool IsOpen = false;
    bool IsAdMode = false;
    std::string HatName;
    RewardType Reward = RewardType::Coins;
    int CoinsRewardValue = 0;

    void Initialize();
    /// Makes it a closed chest for a new showing.
    void Activate();
    void SetAdMode(bool isAdMode);
    void ShowRedPlast(bool isShown) { BackHatRedPlast->SetActive(isShown); }
    void PutReward(int coinsCount);
    void PutReward(const Asset<Sprite>& hatSprite, const std::string& hatName);
    void Idle();
    /// Its animation raises StaticEventChestOpened once the lid is up.
    void Open();
    void Close();
    void Deactivate();
    void ShowCoinsPopup();
    void HideCoinsRewardImage();
    void HideHatRewardImage();
    void OnClick();

private:
    void OnChestOpened();
    void StopEffects();
    void PlayState(const std::string& state);

    Ref<Animator> _animator;  // with the states Chest_Idle, Chest_Open and Chest_Close
    Vec3 _coinsPopupStartPosition{0};

    SCENE_FIELDS(Chest, EffectOpen, EffectIdle, RewardCoinsPopup, CoinsRewardImage, HatRewardImage, AdImage,
                 TextCoinsRewarded, HatRewarded, BackHatRedPlast, OnClick, OnChestOpened)
};

/// A place for a key.
class KeyCell final : public Component {
public:
    Ref<SceneObject> KeyOpen;
    Ref<SceneObject> KeyClose;

    void Open(bool isOpen) {
        KeyOpen->SetActive(isOpen);
        KeyClose->SetActive(!isOpen);
    }

private:
    SCENE_FIELDS(KeyCell, KeyOpen, KeyClose)
};

/// The keys left, which last as long as the app runs.
class KeyBar final : public Component {
public:
    std::vector<Ref<KeyCell>> KeyCells;
    int KeysCount = 0;

    /// Never more than there are cells, nor fewer than none.
    void AddKey(int count);

private:
    SCENE_FIELDS(KeyBar, KeyCells)
};

/// The button that gives three more keys, free or for an ad. In ad mode it shows only while an ad is ready.
class Get3KeysSystem final : public Component {
public:
    Ref<game::RewardReadyTester> RewardReadyTester;  // shows the button
    Ref<SceneObject> ButtonGet3Keys;
    Ref<SceneObject> AdImage;
    bool IsAdMode = false;

    void Show(bool isShown, bool adMode);

private:
    SCENE_FIELDS(Get3KeysSystem, RewardReadyTester, ButtonGet3Keys, AdImage)
};

}  // namespace gobble::game
