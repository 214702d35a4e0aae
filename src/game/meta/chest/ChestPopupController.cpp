/*
 * Runs a round of chest opening, from the three keys handed out to the return to the level. A tap
 * goes through OnChestSelected to OpenChest, which picks the reward; the lid animation then raises
 * the event that brings OnChestOpened, where the key is spent. From there coins go through
 * CreditCoins and CloseCoinsChest, and a hat through FlyHat, the hat popup and OnHatPopupOver.
 * _lockSelectChest is held along either path so that one chest is handled at a time. Activate has
 * to run before ShowInternal, since it gathers the chests and subscribes to their events.
 */
#include "game/meta/chest/ChestPopupController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/level/LevelManager.h"
#include "game/meta/chest/Chest.h"
#include "game/meta/chest/HatRewardPlace.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "game/screens/TransitionController.h"
#include "game/services/AdPlacements.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

constexpr int kKeysPerRound = 3;
constexpr int kFlyingCoins = 100;
constexpr float kAfterOpenSeconds = 0.5f;
constexpr float kCloseCoinsChestSeconds = 1;
constexpr float kHideCoinImageSeconds = 0.25f;
constexpr float kCoinsFlightDelaySeconds = 0.2f;
constexpr float kBalanceDelaySeconds = 0.5f;  // real time
constexpr float kCloseButtonDelaySeconds = 2;
constexpr float kHatRiseScale = 0.8f;
constexpr float kHatRiseSeconds = 0.7f;
constexpr float kHatRiseHeight = 250;  // canvas units above the chest
constexpr float kHatPauseSeconds = 0.25f;
constexpr float kHatTurnSeconds = 1;
constexpr float kHatTravelSeconds = 1.5f;
constexpr float kHatPopupDelaySeconds = 1;

void PlaySound(std::string_view name) {
    GameManager::Get<SoundController>()->Play(name);
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ChestPopupController::Activate() {
    // The numbers drawn serve as indices into CoinsRewardList, so six amounts give the bounds 0
    // and 5. They are fixed here and do not follow later changes to the list.
    _nonrecurringRandom.emplace(0, static_cast<int>(CoinsRewardList.size()) - 1);
    _chestList = GetComponentsInChildren<Chest>(Search::IncludeInactive);
    Chest::StaticEventChestOpened.Subscribe(this, &ChestPopupController::OnChestOpened);
    Chest::StaticEventChestSelected.Subscribe(this, &ChestPopupController::OnChestSelected);
    for (const Ref<Chest>& chest : _chestList) chest->Initialize();
    _configAdGet3Keys = GameConfig().AdGet3Keys == 1;
    // A borrowed raw pointer: it does not keep the preset alive.
    _wardrobePreset = GameManager::Get<GameData>()->ShopWardrobePreset.get();
    _hatPopupController = UIManager::Get<GetHatPopupController>();
    HatRewardPlace->Initialize();
}

void ChestPopupController::OnDestroy() {
    // The events are static and outlive this controller, so a handler left behind would be called
    // on a destroyed object.
    Chest::StaticEventChestOpened.Unsubscribe(this);
    Chest::StaticEventChestSelected.Unsubscribe(this);
}

void ChestPopupController::Show() {
    const SaveBox save = SaveBoxLoader::Load();
    mox::Jot::Log("ChestPopupController Show");
    GameManager::Get<LevelManager>()->UnloadCurrentAndLoad(save.displayLevelIndex).OnLoaded([] {
        UIManager::Get<TransitionController>()->Hide();
    });
}

void ChestPopupController::ShowInternal() {
    _view->Show();
    Active = true;
    // Counted up before the hat openings are drawn, so the first showing sees 1 and has its first
    // hat at the third opening.
    ++_countPopupShowed;
    _countChestOpened = 0;

    // These are opening numbers, not positions of chests: whichever chest is opened third can hold
    // the hat. The ranges do not overlap, so no number comes up twice.
    _listNumChestsWithHat = {_countPopupShowed == 1 ? 3 : Random::Range(2, 4), Random::Range(5, 7),
                             Random::Range(8, 10)};

    TextTapOpen->SetActive(true);
    _lockSelectChest = false;
    // Keys left from an earlier showing stay in the bar, and the sum is capped at its number of
    // cells.
    KeyBar->AddKey(kKeysPerRound);

    HatRewardPlace->Show();
    for (const Ref<Chest>& chest : _chestList) {
        // Activate comes first because it freezes the animator and stops the effects, which would
        // undo Idle.
        chest->Activate();
        chest->Idle();
    }
    DestroyFlyingHat();

    SystButtonGet3Keys->Show(false, true);
    ButtonClose->SetActive(false);
    CashBar->SetValue(SaveBoxLoader::Load().coins).Show(true);
}

void ChestPopupController::Hide() {
    Active = false;
    for (const Ref<Chest>& chest : _chestList) chest->Deactivate();
    DestroyFlyingHat();
    _view->Hide();
}

void ChestPopupController::OnChestSelected(Chest& chest) {
    if (!Active || _lockSelectChest) return;
    if (!chest.IsAdMode) return OpenChest(chest);
    // The ad ends later, so the callback holds a Ref and tests it instead of keeping the plain
    // reference.
    const Ref<Chest> tapped = chest;
    ShowRewardedAd(RewardPlace::ChestPopupOpenChest, [this, tapped] {
        if (tapped) OpenChest(*tapped);
    });
}

void ChestPopupController::OpenChest(Chest& chest) {
    // Locked here and not at the tap, so an ad that is not ready or brings no reward leaves the
    // chests open to taps.
    _lockSelectChest = true;
    ++_countChestOpened;
    // With hats at 3, 6 and 9, the third call finds _countChestOpened at 3 and qualifies, provided
    // a hat is still unowned.
    const bool holdsHat = std::ranges::count(_listNumChestsWithHat, _countChestOpened) > 0 &&
                          _wardrobePreset->GetNonBoughtPurchaserExist();
    chest.Open();
    if (holdsHat) {
        PlaySound("OpenHatChest");
        auto [item, index] = _wardrobePreset->GetNextNonBoughtPurchaser(_curHatPurchaserInd);
        // A negative index means no hat was found, and the code falls through to coins.
        if (index >= 0) {
            chest.PutReward(item.image, item.name);
            _curHatPurchaserItem = item;
            // The next search starts after this hat, whether or not the player goes on to claim
            // it.
            _curHatPurchaserInd = index + 1;
            return;
        }
    }
    // With every hat owned, a hat chest holds coins like the others.
    PlaySound("OpenCoinsChest");
    chest.PutReward(CoinsRewardList.at(_nonrecurringRandom->GetRandomNumber()));
}

void ChestPopupController::OnChestOpened(Chest& chest) {
    if (!Active) return;
    // The key is spent once the lid is up, not at the tap. A chest opened for an ad finds the
    // count at 0, and the clamp in AddKey keeps it there.
    KeyBar->AddKey(-1);
    const bool noKeys = KeyBar->KeysCount == 0;
    // The chest just opened already has IsOpen set, so it is passed over and only the closed ones
    // change.
    SetAdModeOfClosedChests(noKeys);
    TextTapOpen->SetActive(!noKeys);
    mox::Jot::Log(
        fmt::format("ChestPopupController OnChestOpened noKeys={}  _countChestOpened={}  _chestList.Count={}  "
                    "chest.Reward={}",
                    TrueFalse(noKeys), _countChestOpened, _chestList.size(), EnumName(chest.Reward)));
    const Ref<Chest> opened = chest;
    if (chest.Reward == Chest::RewardType::Hat) {
        ButtonClose->SetActive(false);
        SystButtonGet3Keys->Show(false, true);
        TextTapOpen->SetActive(false);
        After(kAfterOpenSeconds, [this, opened] { FlyHat(opened); });
        return;
    }
    chest.ShowCoinsPopup();
    // Counted from the open lid: coins are stored at 0.5 s, set off at 0.7 s, the coin image goes
    // at 0.75 s, the chest closes and taps return at 1 s, and the balance counts up at 1.2 s.
    After(kAfterOpenSeconds, [this, opened] { CreditCoins(opened); });
    After(kCloseCoinsChestSeconds, [this, opened] { CloseCoinsChest(opened); });
}

void ChestPopupController::CreditCoins(Ref<Chest> chest) {
    After(kHideCoinImageSeconds, [chest] {
        if (chest) chest->HideCoinsRewardImage();
    });
    const int value = chest->CoinsRewardValue;
    const SaveBox save =
        SaveBoxLoader::Update([value](SaveBox& record) { record.coins = ClampedSum(record.coins, value); });
    // The hat image is already hidden on a coin chest, so what this call adds is stopping the
    // effects.
    chest->HideHatRewardImage();
    const Ref<game::CashBarCanvas> cashBar = CashBar;
    // Multiplying by (1, 1, 0) drops the depth, so start and goal lie in the same plane.
    const Vec3 from = chest->GetTransform().Position() * Vec3(1, 1, 0);
    // The new total is captured from the save just made, so the bar counts to what was stored at
    // that moment.
    After(kCoinsFlightDelaySeconds, [this, cashBar, from, coins = save.coins] {
        UIManager::Get<FlyingCoinsControllerCanvas>()
            ->SpawnCoins(kFlyingCoins, from, cashBar->GetCoinPosition() * Vec3(1, 1, 0))
            .OnComplete([] { PlaySound("GetPopupReward"); });
        After(kBalanceDelaySeconds, [cashBar, coins] { cashBar->SetUpdateValueTo(coins); });
    });
}

void ChestPopupController::CloseCoinsChest(Ref<Chest> chest) {
    _lockSelectChest = false;
    chest->Close();
    const bool allOpened = AllChestsOpened();
    mox::Jot::Log("ChestPopupController Delay.Second allChestOpened=" + TrueFalse(allOpened));
    if (allOpened) {
        ButtonClose->SetActive(true);
        SystButtonGet3Keys->Show(false, true);
        TextTapOpen->SetActive(false);
    } else if (KeyBar->KeysCount == 0) {
        // Out of keys with chests still closed: more keys are offered for an ad first, and the way
        // out appears 2 s later.
        SystButtonGet3Keys->Show(true, true);
        After(kCloseButtonDelaySeconds, [this] { ButtonClose->SetActive(true); });
    }
}

void ChestPopupController::FlyHat(Ref<Chest> chest) {
    UiImage& image = *chest->HatRewardImage;
    // A copy makes the flight, under the same parent and so in the same local space, while the
    // chest keeps its own image for later rewards.
    _hatFly = image.GetObject().Clone(image.GetTransform().Parent());
    chest->HatRewardImage->GetObject().SetActive(false);
    Transform& hat = _hatFly->GetTransform();
    Tween::Scale(hat, kHatRiseScale, kHatRiseSeconds).With(Ease::InOutFlash).InRealTime();
    PlaySound("TakeStars");
    const Vec3 risen = hat.LocalPosition() + Vec3(0, kHatRiseHeight, 0);
    Tween::MoveLocal(hat, risen, kHatRiseSeconds).With(Ease::InFlash).InRealTime().Then(*this, [this, chest] {
        After(kHatPauseSeconds, [this, chest] {
            chest->Close();
            // Hide and ShowInternal destroy the copy and clear the reference; if that happened
            // during the pause, the flight ends here and no popup follows.
            if (!_hatFly) return;
            Transform& flying = _hatFly->GetTransform();
            Transform& target = HatRewardPlace->HatTarget->GetTransform();
            Tween::Rotate(flying, target.Rotation(), kHatTurnSeconds).With(Ease::InOutFlash).InRealTime();
            // The copy moves under the target's parent before the scale and position tweens start,
            // because both aim at the target's local values.
            flying.SetParent(target.Parent());
            Tween::Scale(flying, target.LocalScale(), kHatTravelSeconds).With(Ease::InOutFlash).InRealTime();
            // Only x and y come from the target; the copy keeps its own depth.
            const Vec3 goal(target.LocalPosition().x, target.LocalPosition().y, flying.LocalPosition().z);
            Tween::MoveLocal(flying, goal, kHatTravelSeconds)
                .With(Ease::InOutFlash)
                .InRealTime()
                .Then(*this, [this, chest] {
                    HatRewardPlace->ShowAllEffects();
                    HatRewardPlace->ShowQuationMark(false);
                    After(kHatPopupDelaySeconds, [this, chest] {
                        _hatPopupController->OnOver([this, chest](bool isClaimed) { OnHatPopupOver(chest, isClaimed); })
                            .Show();
                        // Has to follow Show, which hides the popup's hat along with the question
                        // mark; ShowHatImage turns it on again.
                        _hatPopupController->ShowHatImage(_hatFly ? _hatFly->GetComponent<UiImage>()->sprite : nullptr,
                                                          chest->HatName);
                    });
                });
        });
    });
}

void ChestPopupController::OnHatPopupOver(Ref<Chest> chest, bool isClaimed) {
    _hatPopupController->Hide();
    // The item is still the one OpenChest stored, because the lock has kept other chests from
    // opening since then.
    if (isClaimed) ShopPurchaserPreset::UnlockPurchaser(_curHatPurchaserItem.purchaseId);

    const bool allOpened = AllChestsOpened();
    mox::Jot::Log("ChestPopupController OnHatPopupOver allChestOpened=" + TrueFalse(allOpened));
    // The lock stays set on this path, so taps do nothing during the fade.
    if (allOpened) return OnClickButtonExit();

    chest->ShowRedPlast(!isClaimed);
    _lockSelectChest = false;
    const bool keysExist = KeyBar->KeysCount > 0;
    SetAdModeOfClosedChests(!keysExist);
    mox::Jot::Log(fmt::format("ChestPopupController OnHatPopupOver keysExist={}  allChestOpened={}  hideTapText{}",
                              TrueFalse(keysExist), TrueFalse(allOpened), TrueFalse(!keysExist)));
    TextTapOpen->SetActive(keysExist);

    if (keysExist) {
        SystButtonGet3Keys->Show(false, true);
    } else {
        // The keys are free only when the hat was claimed and _configAdGet3Keys is false. A
        // declined hat, or the setting switched on, makes the button ask for an ad.
        SystButtonGet3Keys->Show(true, !(isClaimed && !_configAdGet3Keys));
    }
    DestroyFlyingHat();
    // With keys left after a declined hat the close button stays hidden; a claimed hat or an empty
    // key bar brings it up.
    After(kCloseButtonDelaySeconds,
          [this, isClaimed, keysExist, allOpened] { ButtonClose->SetActive(isClaimed || !keysExist || allOpened); });

    // Without keys the round goes on only while some hat is unowned; otherwise the screen closes
    // even if chests remain shut.
    if (keysExist) return;
    if (_wardrobePreset->GetNonBoughtPurchaserExist()) {
        HatRewardPlace->Show();
    } else {
        OnClickButtonExit();
    }
}

void ChestPopupController::OnButtonGet3Key() {
    if (!SystButtonGet3Keys->IsAdMode) return TryAgain();
    ShowRewardedAd(RewardPlace::ChestPopupGet3Keys, [this] { TryAgain(); });
}

void ChestPopupController::TryAgain() {
    _lockSelectChest = false;
    KeyBar->AddKey(kKeysPerRound);
    // With keys in the bar again, closed chests open on a tap without an ad.
    SetAdModeOfClosedChests(false);
    ButtonClose->SetActive(false);
    SystButtonGet3Keys->Show(false, true);
    PlaySound("FreeRefill");
    TextTapOpen->SetActive(true);
}

void ChestPopupController::OnClickButtonExit() {
    // Pending After steps are dropped first, so none of them changes the screen once the fade has
    // begun.
    CancelCalls();
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    TransitionController& fade = *UIManager::Get<TransitionController>();
    // The screen is hidden and the level loaded only when the fade has fully covered them; the
    // fade lifts again after loading.
    fade.OnShowComplete([this, index] {
            Hide();
            GameManager::Get<LevelManager>()->UnloadCurrentAndLoad(index).OnLoaded(
                [] { UIManager::Get<TransitionController>()->Hide(); });
        })
        .Show();
}

void ChestPopupController::SetAdModeOfClosedChests(bool isAdMode) {
    for (const Ref<Chest>& chest : _chestList) {
        if (!chest->IsOpen) chest->SetAdMode(isAdMode);
    }
}

bool ChestPopupController::AllChestsOpened() const {
    // A chest counts once per showing, since an open one raises no selection. std::ssize is
    // signed, which matches the int counter.
    return _countChestOpened == std::ssize(_chestList);
}

void ChestPopupController::DestroyFlyingHat() {
    if (_hatFly) _hatFly->Destroy();
    // Cleared as well as destroyed, because the later steps of FlyHat test this reference.
    _hatFly = nullptr;
}

void ChestPopupController::ShowRewardedAd(RewardPlace place, Action onRewarded) {
    velora::IAdsService& ads = velora::Velora::Ads();
    // Without a ready ad nothing happens and onRewarded is never called, and the same goes for an
    // ad that ends unrewarded. Callers therefore change their state inside the callback, not
    // before the call.
    if (!ads.IsRewardedAdReady()) return;
    ads.ShowRewardedAd(
        RewardPlaceTo::String(place),
        [onRewarded = std::move(onRewarded)](bool isRewarded) {
            if (isRewarded) onRewarded();
        },
        LevelContextOf(FairPathsLevelController::CurrentLevelNumber));
}

}  // namespace gobble::game
