/*
 * Keeps one shared record for each level index in memory, over the stored ones, so that changes
 * made through the returned reference are seen by all who load that level.
 */
#include "game/level/LevelData.h"

#include <map>

#include "game/shell/StoredRecord.h"

namespace gobble::game {
namespace {

std::map<int, LevelData> cache;

std::string KeyOf(int index) {
    return "lvl_" + std::to_string(index);
}

}  // namespace

LevelData& LevelDataLoader::LoadLevelByIndex(int index) {
    if (const auto cached = cache.find(index); cached != cache.end()) return cached->second;
    LevelData record = ReadStoredRecord(KeyOf(index), LevelData(index));
    // The index asked for wins over the stored one, since SaveLevel makes its key from this field.
    record.LevelIndex = index;
    // A map's elements don't move as it grows, so references handed out earlier stay valid.
    return cache.emplace(index, std::move(record)).first->second;
}

void LevelDataLoader::SaveLevel(const LevelData& record) {
    WriteStoredRecord(KeyOf(record.LevelIndex), record);
    Preferences::Save();
}

void LevelDataLoader::PreloadData(int totalLevel) {
    for (int index = 0; index < totalLevel; ++index) LoadLevelByIndex(index);
}

}  // namespace gobble::game
