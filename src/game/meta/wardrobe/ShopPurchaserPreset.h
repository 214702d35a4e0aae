#pragma once

#include <string>
#include <vector>

#include "game/meta/wardrobe/PurchaserData.h"

namespace gobble::game {

/// One hat as the wardrobe offers it.
struct PurchaserItem {
    std::string name;
    bool locked = false;
    PurchaseId purchaseId = PurchaseId::CowboyHat;
    int price = 0;

    RECORD_FIELDS(PurchaserItem, name, locked, purchaseId, price)
};

/// The wardrobe's list of hats.
struct ShopPurchaserPreset {
    bool AllowMultiSelect = false;
    std::vector<PurchaserItem> ListPurchaser;

    /// Makes the hat owned and selected, and leaves other selections as they are.
    static void UnlockPurchaser(PurchaseId id);
    static void UnselectAll(const std::vector<PurchaserItem>& items);

    RECORD_FIELDS(ShopPurchaserPreset, AllowMultiSelect, ListPurchaser)
};

}  // namespace gobble::game
