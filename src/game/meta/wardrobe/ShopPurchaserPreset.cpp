#include "game/meta/wardrobe/ShopPurchaserPreset.h"

#include <utility>

namespace gobble::game {

void ShopPurchaserPreset::UnlockPurchaser(PurchaseId id) {
    PurchaserData& record = PurchaserDataLoader::Load(id);
    record.HasBought = true;
    record.HasSelected = true;
    PurchaserDataLoader::Save(record);
}

void ShopPurchaserPreset::UnselectAll(const std::vector<PurchaserItem>& items) {
    for (const PurchaserItem& item : items) {
        PurchaserData& record = PurchaserDataLoader::Load(item.purchaseId);
        if (std::exchange(record.HasSelected, false)) PurchaserDataLoader::Save(record);
    }
}

}  // namespace gobble::game
