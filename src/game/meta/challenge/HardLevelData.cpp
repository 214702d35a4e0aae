/*
 * Keeps the state of each challenge level in the stored preferences, with a cache per set in
 * front. The loader template does the work for one set, and the wrapper picks the loader from an
 * id or from the launched level. Callers change the cached record through the reference they get,
 * and then have to stage or save it for the change to last.
 */
#include "game/meta/challenge/HardLevelData.h"

#include "game/level/LevelManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/StoredRecord.h"

namespace gobble::game {
namespace {

// The index counts from 0, so epic index 3, which the player sees as number 4, is stored under
// "epic_lvl_3". Changing a prefix would cut players off from their records.
std::string KeyOf(ChallengeId set, int index) {
    return (set == ChallengeId::EpicLevel ? "epic_lvl_" : "hard_lvl_") + std::to_string(index);
}

}  // namespace

template <ChallengeId Set>
HardLevelData& ChallengeDataLoader<Set>::Load(int index) {
    if (const auto cached = _cache.find(index); cached != _cache.end()) return cached->second;
    HardLevelData record = ReadStoredRecord(KeyOf(Set, index), HardLevelData(index));
    // Stage builds its key from this field, so it has to match the index asked for, or the record
    // would be written over another level's.
    record.LevelIndex = index;
    // References into a std::map stay valid as more records are added, so callers may hold one
    // across further loads.
    return _cache.emplace(index, record).first->second;
}

template <ChallengeId Set>
void ChallengeDataLoader<Set>::Save(const HardLevelData& record) {
    Stage(record);
    Preferences::Save();
}

template <ChallengeId Set>
void ChallengeDataLoader<Set>::Stage(const HardLevelData& record) {
    WriteStoredRecord(KeyOf(Set, record.LevelIndex), record);
}

template <ChallengeId Set>
void ChallengeDataLoader<Set>::PreloadData(int count) {
    for (int index = 0; index < count; ++index) Load(index);
}

// The template's bodies are in this source file, so both sets have to be instantiated here for
// other files to link.
template class ChallengeDataLoader<ChallengeId::HardLevel>;
template class ChallengeDataLoader<ChallengeId::EpicLevel>;

HardLevelData& ChallengeDataLoaderWrapper::LoadByChallengeId(int index, ChallengeId id) {
    return id == ChallengeId::EpicLevel ? EpicLevelDataLoader::Load(index) : HardLevelDataLoader::Load(index);
}

void ChallengeDataLoaderWrapper::SaveByChallengeId(const HardLevelData& record, ChallengeId id) {
    if (id == ChallengeId::EpicLevel) {
        EpicLevelDataLoader::Save(record);
    } else {
        HardLevelDataLoader::Save(record);
    }
}

HardLevelData& ChallengeDataLoaderWrapper::LoadByGameMode(int index) {
    // Needs a launched level: value() throws std::bad_optional_access when there is none.
    return LoadByChallengeId(index, LevelLaunched.value().ChallengeId);
}

void ChallengeDataLoaderWrapper::SaveByGameMode(const HardLevelData& record) {
    SaveByChallengeId(record, LevelLaunched.value().ChallengeId);
}

void ChallengeDataLoaderWrapper::StageByGameMode(const HardLevelData& record) {
    StageByChallengeId(record, LevelLaunched.value().ChallengeId);
}

void ChallengeDataLoaderWrapper::StageByChallengeId(const HardLevelData& record, ChallengeId id) {
    if (id == ChallengeId::EpicLevel) {
        EpicLevelDataLoader::Stage(record);
    } else {
        HardLevelDataLoader::Stage(record);
    }
}

bool ChallengeDataLoaderWrapper::IsChallengeInPlay() {
    const Ref<LevelManager> levels = GameManager::Get<LevelManager>();
    // A launched level may still be set when a main level runs, so its scene name must also match
    // the current scene.
    return LevelLaunched && levels && levels->CurrentScene == LevelLaunched->name;
}

}  // namespace gobble::game
