#pragma once

#include <vector>

#include "game/meta/tabs/SwitchSystem.h"

namespace gobble {
class ScrollView;
}

namespace gobble::game {

class CashBarCanvas;
class IconPurchaseInk;
struct ShopPurchaserPreset;

/// The shop tab, with a sub-tab for inks and one for hats.
class ShopSystem final : public Component, public ISystemUI {
public:
    Ref<game::SwitchSystem> SwitchSystem;

    void Initialize() override;
    void Show() override;
    void Hide() override { GetObject().SetActive(false); }

private:
    void OnSwitched(const std::string& name);

    SCENE_FIELDS(ShopSystem, SwitchSystem)
};

/// A grid of the wardrobe's hats. A tap buys a hat for coins, or puts on or takes off one that is owned.
class BasePurchaseSystem : public Component, public ISystemUI {
public:
    bool Active = false;
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> IconLinePrefab;  // a row of icons, cloned as often as the list needs
    Ref<game::CashBarCanvas> CashBarCanvas;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    const std::vector<Ref<IconPurchaseInk>>& Icons() const { return _icons; }

private:
    void OnDestroy() override;
    void OnIconSelected(IconPurchaseInk& icon);
    void OfferCoins();
    /// Coins and hat are stored together before anything is shown, so that leaving halfway loses neither.
    void Buy(IconPurchaseInk& icon);
    void ChangeSelection(IconPurchaseInk& icon);
    void Unselect(IconPurchaseInk& icon, bool isSaved);

    std::vector<Ref<IconPurchaseInk>> _icons;
    std::vector<Ref<SceneObject>> _rows;
    bool _hasShowed = false;
    const ShopPurchaserPreset* _preset = nullptr;

    SCENE_FIELDS(BasePurchaseSystem, ScrollRect, IconLinePrefab, CashBarCanvas)
};

class WardrobeSystem final : public BasePurchaseSystem {
    SCENE_FIELDS(WardrobeSystem)
};

/// The inks have no content yet.
class InkSystem final : public Component, public ISystemUI {
public:
    void Initialize() override {}
    void Show() override { GetObject().SetActive(true); }
    /// Its page would otherwise stay under the wardrobe's.
    void Hide() override { GetObject().SetActive(false); }

private:
    SCENE_FIELDS(InkSystem)
};

/// The skins have no content yet.
class SkinSystem final : public Component, public ISystemUI {
public:
    void Initialize() override {}
    void Show() override {}
    void Hide() override {}

private:
    SCENE_FIELDS(SkinSystem)
};

}  // namespace gobble::game
