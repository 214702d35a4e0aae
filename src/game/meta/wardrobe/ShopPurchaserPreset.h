#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/meta/wardrobe/PurchaserData.h"

namespace gobble::game {

/// One hat as the wardrobe offers it.
struct PurchaserItem {
    std::string name;
    bool locked = false;  // never given as a prize
    Asset<Sprite> image;
    Asset<Sprite> bolder;
    PurchaseId purchaseId = PurchaseId::CowboyHat;
    int price = 0;
    bool adsBuy = false;

    RECORD_FIELDS(PurchaserItem, name, locked, image, bolder, purchaseId, price, adsBuy)
};

/// The wardrobe's list of hats.
struct ShopPurchaserPreset {
    bool AllowMultiSelect = false;
    std::vector<PurchaserItem> ListPurchaser;

    /// Also counts hats without a picture, which GetNextNonBoughtPurchaser passes over.
    bool GetNonBoughtPurchaserExist() const;
    /// The first hat that can be a prize, with its index, searching on from `startIndex` and then from the start.
    /// A blank item and -1 if there is none.
    std::pair<PurchaserItem, int> GetNextNonBoughtPurchaser(int startIndex) const;

    /// Makes the hat owned and selected, and leaves other selections as they are.
    static void UnlockPurchaser(PurchaseId id);
    static void UnselectAll(const std::vector<PurchaserItem>& items);

    RECORD_FIELDS(ShopPurchaserPreset, AllowMultiSelect, ListPurchaser)
};

}  // namespace gobble::game
