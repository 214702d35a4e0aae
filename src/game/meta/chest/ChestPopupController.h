#pragma once

#include <optional>
#include <vector>

#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/screens/ScreenController.h"
#include "game/services/AdPlacements.h"
#include "game/shell/NonrecurringRandom.h"

namespace gobble::game {

class CashBarCanvas;
class Chest;
class Get3KeysSystem;
class GetHatPopupController;
class HatRewardPlace;
class KeyBar;

/// A row of chests and three keys to open them with. A chest holds coins or, at some openings, a hat that the hat
/// popup offers. Coins are stored the moment a chest gives them.
class ChestPopupController final : public ScreenController {
public:
    bool Active = false;
    Ref<SceneObject> ButtonClose;
    Ref<Get3KeysSystem> SystButtonGet3Keys;
    Ref<CashBarCanvas> CashBar;
    std::vector<int> CoinsRewardList = {50, 60, 70, 80, 90, 100};
    Ref<game::HatRewardPlace> HatRewardPlace;
    Ref<game::KeyBar> KeyBar;
    Ref<SceneObject> TextTapOpen;

    void Activate() override;
    /// Goes back to the current level; it opens nothing.
    void Show() override;
    /// Opens the screen.
    void ShowInternal();
    void Hide() override;

    void OnClickButtonExit();
    void OnButtonGet3Key();

private:
    void OnDestroy() override;
    void OnChestSelected(Chest& chest);
    void OpenChest(Chest& chest);
    void OnChestOpened(Chest& chest);
    void CreditCoins(Ref<Chest> chest);
    void CloseCoinsChest(Ref<Chest> chest);
    void FlyHat(Ref<Chest> chest);
    void OnHatPopupOver(Ref<Chest> chest, bool isClaimed);
    void TryAgain();
    void SetAdModeOfClosedChests(bool isAdMode);
    bool AllChestsOpened() const;
    void DestroyFlyingHat();
    void ShowRewardedAd(RewardPlace place, Action onRewarded);
    /// On real time, so that the screen also plays over a paused level.
    void After(float seconds, Action action) { CallAfter(seconds, std::move(action), Clock::Real); }

    std::vector<Ref<Chest>> _chestList;
    std::optional<NonrecurringRandom> _nonrecurringRandom;
    int _curHatPurchaserInd = 0;
    PurchaserItem _curHatPurchaserItem;
    Ref<SceneObject> _hatFly;
    int _countPopupShowed = 0;
    bool _lockSelectChest = false;
    const ShopPurchaserPreset* _wardrobePreset = nullptr;
    Ref<GetHatPopupController> _hatPopupController;
    int _countChestOpened = 0;
    std::vector<int> _listNumChestsWithHat = {3, 6, 9};  // openings, counted from 1, whose chest holds a hat
    bool _configAdGet3Keys = false;

    SCENE_FIELDS(ChestPopupController, ButtonClose, SystButtonGet3Keys, CashBar, CoinsRewardList, HatRewardPlace,
                 KeyBar, TextTapOpen, ShowInternal, OnClickButtonExit, OnButtonGet3Key)
};

}  // namespace gobble::game
