#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "game/shell/ScrapeToSnackConfig.h"

namespace gobble::game {

/// In the order of progress.
enum class ChallengeLevelIconModeId { Lock, Close, Open, Failed, Passed };
ENUM_NAMES(ChallengeLevelIconModeId, Lock, Close, Open, Failed, Passed)

/// The stored state of one challenge level, hard or epic.
struct HardLevelData {
    int LevelIndex;
    ChallengeLevelIconModeId LevelMode = ChallengeLevelIconModeId::Lock;

    explicit HardLevelData(int levelIndex) : LevelIndex(levelIndex) {}

    /// Only ever raises the mode.
    void SetMode(ChallengeLevelIconModeId mode) { LevelMode = std::max(LevelMode, mode); }

    RECORD_FIELDS(HardLevelData, LevelIndex, LevelMode)
};

/// Reads each record of one set of challenges once and keeps it for the whole run.
template <ChallengeId Set>
class ChallengeDataLoader {
public:
    static HardLevelData& Load(int index);
    static void Save(const HardLevelData& record);
    /// Reaches the disk with the next save of the preferences.
    static void Stage(const HardLevelData& record);
    static void PreloadData(int count);
    static const std::map<int, HardLevelData>& GetLevelData() { return _cache; }

private:
    static inline std::map<int, HardLevelData> _cache;
};

using HardLevelDataLoader = ChallengeDataLoader<ChallengeId::HardLevel>;
using EpicLevelDataLoader = ChallengeDataLoader<ChallengeId::EpicLevel>;

/// Chooses the set of challenges, and remembers the challenge level that was handed over for play.
class ChallengeDataLoaderWrapper {
public:
    /// Empty while a main level is played.
    static inline std::optional<ChallengeLevelData> LevelLaunched;

    static HardLevelData& LoadByChallengeId(int index, ChallengeId id);
    static void SaveByChallengeId(const HardLevelData& record, ChallengeId id);
    /// Reaches the disk with the next save of the preferences.
    static void StageByChallengeId(const HardLevelData& record, ChallengeId id);
    /// Of the set of the level launched last.
    static HardLevelData& LoadByGameMode(int index);
    static void SaveByGameMode(const HardLevelData& record);
    static void StageByGameMode(const HardLevelData& record);

    /// Whether the level in play is the challenge that was launched, rather than a main level.
    static bool IsChallengeInPlay();
};

}  // namespace gobble::game
