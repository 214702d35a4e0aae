#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Reflection.h"

namespace gobble::game {

/// In the order of progress.
enum class LevelModeId { Close = 1, Open, Launched, Skiped, Passed };
ENUM_NAMES(LevelModeId, Close, Open, Launched, Skiped, Passed)

/// The stored state of one level. Each pass over the level list has records of its own.
struct LevelData {
    int LevelIndex;  // the display index
    std::string SceneName;
    int Scores = 0;
    int Stars = 0;
    LevelModeId LevelMode = LevelModeId::Close;
    int CountLaunch = 0;
    bool SolutionLaunched = false;

    explicit LevelData(int levelIndex) : LevelIndex(levelIndex) {}

    // These only ever raise the value.
    void SetMode(LevelModeId mode) { LevelMode = std::max(LevelMode, mode); }
    void SetStars(int count) { Stars = std::max(Stars, count); }
    void SetScores(int scores) { Scores = std::max(Scores, scores); }

    RECORD_FIELDS(LevelData, LevelIndex, SceneName, Scores, Stars, LevelMode, CountLaunch, SolutionLaunched)
};

/// Reads each level's record once and keeps it for the whole run.
class LevelDataLoader {
public:
    static LevelData& LoadLevelByIndex(int index);
    static void SaveLevel(const LevelData& record);
    static void PreloadData(int totalLevel);
};

}  // namespace gobble::game
