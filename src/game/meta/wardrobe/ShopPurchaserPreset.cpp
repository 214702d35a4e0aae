/*
 * Finds hats still to be won in the preset's list and updates their ownership and selection
 * through the cached records.
 */
#include "game/meta/wardrobe/ShopPurchaserPreset.h"

#include <algorithm>

namespace gobble::game {
namespace {

bool IsStillToWin(const PurchaserItem& item) {
    return item.purchaseId != PurchaseId::CommingSoon && !item.locked &&
           !PurchaserDataLoader::Load(item.purchaseId).HasBought;
}

}  // namespace

bool ShopPurchaserPreset::GetNonBoughtPurchaserExist() const {
    return std::ranges::any_of(ListPurchaser, IsStillToWin);
}

std::pair<PurchaserItem, int> ShopPurchaserPreset::GetNextNonBoughtPurchaser(int startIndex) const {
    // The second pass wraps round to the front: with five items and a start of 3, it tries 3 and
    // 4, then 0 onwards. An index of -1 means none was found.
    for (const int start : {startIndex, 0}) {
        for (int index = start; index < std::ssize(ListPurchaser); ++index) {
            const PurchaserItem& item = ListPurchaser.at(index);
            if (item.image && IsStillToWin(item)) return {item, index};
        }
    }
    return {PurchaserItem(), -1};
}

void ShopPurchaserPreset::UnlockPurchaser(PurchaseId id) {
    PurchaserData& record = PurchaserDataLoader::Load(id);
    // The record is the cached one, so other readers see the change at once.
    record.HasBought = true;
    record.HasSelected = true;
    PurchaserDataLoader::Save(record);
}

void ShopPurchaserPreset::UnselectAll(const std::vector<PurchaserItem>& items) {
    for (const PurchaserItem& item : items) {
        PurchaserData& record = PurchaserDataLoader::Load(item.purchaseId);
        // Only records that were selected are written.
        if (std::exchange(record.HasSelected, false)) PurchaserDataLoader::Save(record);
    }
}

}  // namespace gobble::game
