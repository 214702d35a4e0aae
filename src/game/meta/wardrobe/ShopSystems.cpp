/*
 * Runs the shop tab and its grid of hats. The grid's Initialize must come first, as it takes the
 * preset and makes the icons that Show and the taps work on. Show brings each icon in line with
 * the stored records. A tap arrives through an event that belongs to the icon class, and ends in a
 * change of selection, a purchase or an offer of coins. Hat records go through
 * PurchaserDataLoader, while coins and the open sub-tab live in the save box.
 */
#include "game/meta/wardrobe/ShopSystems.h"

#include "engine/ui/ScrollView.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "game/meta/tabs/IconRows.h"
#include "game/meta/wardrobe/IconPurchaseInk.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/screens/LockTouchController.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr float kPopScale = 0.97f;
constexpr float kPopSeconds = 0.5f;
constexpr float kBalanceDelaySeconds = 0.5f;  // real time
constexpr int kFlyingCoins = 50;

void PlaySound(std::string_view name) {
    GameManager::Get<SoundController>()->Play(name);
}

}  // namespace

void ShopSystem::Initialize() {
    SwitchSystem->Initialize();
    SwitchSystem->EventSwitched.Subscribe(this, &ShopSystem::OnSwitched);
    mox::Jot::Log("ShopSystem Initialize");
}

void ShopSystem::Show() {
    mox::Jot::Log("ShopSystem Show");
    GetObject().SetActive(true);
    SwitchSystem->ActivateCompositByName(EnumName(SaveBoxLoader::Load().shopTab));
    SaveBoxLoader::Update([](SaveBox& save) { save.hasGoShopTab = 1; });
}

// The name must be that of a ShopId value. Any other is logged, and the stored tab stays as it
// was, so Show can still turn it back into a name.
void ShopSystem::OnSwitched(const std::string& name) {
    const std::optional<ShopId> tab = ParseEnum<ShopId>(name);
    if (!tab) return mox::Jot::Error("ShopSystem: no shop tab is called " + name);
    SaveBoxLoader::Update([tab](SaveBox& save) { save.shopTab = *tab; });
}

void BasePurchaseSystem::Initialize() {
    // A plain pointer that owns nothing: GameData's preset has to outlive this grid, since
    // ChangeSelection reads it on later taps.
    _preset = GameManager::Get<GameData>()->ShopWardrobePreset.get();
    const std::vector<PurchaserItem>& items = _preset->ListPurchaser;
    FillIconRows(*IconLinePrefab, std::ssize(items), _rows, _icons, [&items](IconPurchaseInk& icon, int index) {
        const PurchaserItem& item = items[index];
        icon.SetData(item.purchaseId, item.name, item.price, item.image);
        icon.GetObject().name = EnumName(item.purchaseId);  // for finding it in tests and logs
    });
    // The event is static, so a tap on any icon of the class reaches every subscribed grid.
    // OnIconSelected sorts out which taps are its own.
    IconPurchaseInk::EventSelected.Subscribe(this, &BasePurchaseSystem::OnIconSelected);
}

void BasePurchaseSystem::OnDestroy() {
    // The static event outlives this component, and would otherwise go on calling a destroyed
    // grid.
    IconPurchaseInk::EventSelected.Unsubscribe(this);
}

void BasePurchaseSystem::Show() {
    GetObject().SetActive(true);
    Active = true;
    // Modes and selection are read afresh on each Show, because the records can change while the
    // page is hidden.
    for (const Ref<IconPurchaseInk>& icon : _icons) {
        const PurchaserData& record = PurchaserDataLoader::Load(icon->PurchaseId);
        icon->Show(record.HasBought ? PurchaserMode::Bought : PurchaserMode::Open);
        icon->SetSelected(record.HasSelected);
    }
    // Only the first Show scrolls to the top; later ones leave the scroll position alone.
    if (!std::exchange(_hasShowed, true)) ScrollRect->SetVerticalPosition(1);
    PopInPage(ScrollRect->GetTransform(), kPopScale, kPopSeconds, Ease::OutElastic);
}

void BasePurchaseSystem::Hide() {
    GetObject().SetActive(false);
    Active = false;
}

void BasePurchaseSystem::OnIconSelected(IconPurchaseInk& icon) {
    // Drops taps that come while the page is hidden and those on icons that belong to another
    // grid.
    if (!Active || std::ranges::find(_icons, Ref<IconPurchaseInk>(icon)) == _icons.end()) return;
    if (icon.ModeId == PurchaserMode::Bought) return ChangeSelection(icon);
    // Ownership is settled above, so the price matters only for a hat not yet bought. The exact
    // sum is enough: 100 coins buy a hat for 100, 99 lead to the offer.
    if (SaveBoxLoader::Load().coins < icon.Price) {
        mox::Jot::Log("бабла не хватает");
        return OfferCoins();
    }
    Buy(icon);
}

void BasePurchaseSystem::OfferCoins() {
    const Ref<AddCoinsPopupController> popup = UIManager::Get<AddCoinsPopupController>();
    const Ref<game::CashBarCanvas> cashBar = CashBarCanvas;
    popup
        ->OnClose([cashBar, popup](bool isRewarded) {
            // The coins are loaded when the popup closes, not when it opens, so the bar shows a
            // balance that includes the reward. Without a reward the bar is left alone.
            if (isRewarded) cashBar->SetUpdateValueTo(SaveBoxLoader::Load().coins);
            popup->Hide();
        })
        .Show();
}

// Expects that the caller has checked the balance, as the price is taken off without another look.
// The new hat becomes the only selected one in this grid, even when the preset allows several.
void BasePurchaseSystem::Buy(IconPurchaseInk& icon) {
    for (const Ref<IconPurchaseInk>& other : _icons) {
        // False keeps the record staged, so the old hat's loss of its selection is not saved ahead
        // of the purchase.
        if (other->HasSelected) Unselect(*other, false);
    }
    icon.UpdateMode(PurchaserMode::Bought);
    icon.SetSelected(true);
    PurchaserData& record = PurchaserDataLoader::Load(icon.PurchaseId);
    record.HasBought = true;
    record.HasSelected = true;
    PurchaserDataLoader::Stage(record);
    const int price = icon.Price;
    // Comes after all the staging, so that the records and the lower balance are stored together.
    // The returned copy holds the balance after the purchase: 120 coins less a price of 100 gives
    // 20.
    const SaveBox save = SaveBoxLoader::Update([price](SaveBox& stored) { stored.coins -= price; });

    PlaySound("TakeTarget");
    const Ref<LockTouchController> touchLock = UIManager::Get<LockTouchController>();
    // Touches stay locked until the coins have landed; the completion callback below is what
    // unlocks them.
    touchLock->Show();
    mox::Jot::Log("BasePurchaseSystem OnEventIconSelected Если бабла хватает");
    const Ref<game::CashBarCanvas> cashBar = CashBarCanvas;
    // The balance is captured by value, so the bar shows the result of this purchase whatever is
    // stored during the delay.
    CallAfter(
        kBalanceDelaySeconds, [cashBar, coins = save.coins] { cashBar->SetUpdateValueTo(coins); }, Clock::Real);
    const Vec2 target = icon.GetCoinsTarget();
    UIManager::Get<FlyingCoinsControllerCanvas>()
        ->SpawnCoins(kFlyingCoins, cashBar->GetCoinPosition() * Vec3(1, 1, 0), Vec3(target, 0))
        .OnComplete([touchLock] {
            mox::Jot::Log("BasePurchaseSystem OnEventIconSelected OnComplete  PurchaserBuy");
            touchLock->Hide();
            PlaySound("GetPopupReward");
        });
}

// Keeps the rule that a tap can't take off the last selected hat. With several allowed, a tap
// toggles: of two selected hats one can come off, but the one then left can't. With one allowed, a
// tap on the selected hat does nothing and a tap on another moves the selection.
void BasePurchaseSystem::ChangeSelection(IconPurchaseInk& icon) {
    if (_preset->AllowMultiSelect) {
        const auto selected =
            std::ranges::count_if(_icons, [](const Ref<IconPurchaseInk>& i) { return i->HasSelected; });
        if (icon.HasSelected && selected <= 1) return mox::Jot::Log("Хрен тебе!");  // one hat stays selected
        icon.SetSelected(!icon.HasSelected);
    } else {
        if (icon.HasSelected) return;
        for (const Ref<IconPurchaseInk>& other : _icons) {
            if (other->HasSelected) Unselect(*other, true);
        }
        icon.SetSelected(true);
    }
    PurchaserData& record = PurchaserDataLoader::Load(icon.PurchaseId);
    // Copied from the icon after the toggle, so the record and the picture agree.
    record.HasSelected = icon.HasSelected;
    PurchaserDataLoader::Save(record);
}

// With `isSaved` the record is saved at once; without it the caller must follow up with a save, as
// Buy does with its coin update.
void BasePurchaseSystem::Unselect(IconPurchaseInk& icon, bool isSaved) {
    icon.SetSelected(false);
    PurchaserData& record = PurchaserDataLoader::Load(icon.PurchaseId);
    record.HasSelected = false;
    if (isSaved) {
        PurchaserDataLoader::Save(record);
    } else {
        PurchaserDataLoader::Stage(record);
    }
}

}  // namespace gobble::game
