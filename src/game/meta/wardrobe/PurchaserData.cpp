/*
 * Keeps one record per hat in a cache, filled from storage on first use or from defaults.
 */
#include "game/meta/wardrobe/PurchaserData.h"

#include <map>

#include "game/shell/StoredRecord.h"

namespace gobble::game {
namespace {

std::map<PurchaseId, PurchaserData> cache;

std::string KeyOf(PurchaseId id) {
    return "purchaser_" + EnumName(id);
}

}  // namespace

PurchaserData& PurchaserDataLoader::Load(PurchaseId id) {
    if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
    PurchaserData record = ReadStoredRecord(KeyOf(id), PurchaserData(id));
    // The id asked for overrides the stored one, so a later save goes back to the same key.
    record.PurchaseId = id;
    // References into a std::map survive later insertions, so callers may keep theirs.
    return cache.emplace(id, record).first->second;
}

void PurchaserDataLoader::Save(const PurchaserData& record) {
    Stage(record);
    Preferences::Save();
}

void PurchaserDataLoader::Stage(const PurchaserData& record) {
    WriteStoredRecord(KeyOf(record.PurchaseId), record);
}

void PurchaserDataLoader::PreloadData() {
    for (const Enumerator<PurchaseId>& id : Enumerators<PurchaseId>()) Load(id.value);
}

}  // namespace gobble::game
