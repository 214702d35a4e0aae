#pragma once

#include <string>
#include <utility>

namespace gobble::velora {

/// The level that an analytics event or an ad belongs to.
struct LevelContext {
    LevelContext(std::string levelType, int levelNumber, std::string levelName)
        : LevelType(std::move(levelType)), LevelNumber(levelNumber), LevelName(std::move(levelName)) {}

    /// No level: empty texts and the number 0.
    static LevelContext Empty() { return {"", 0, ""}; }

    /// What the start of a level is remembered under: "main_12". The name plays no part.
    std::string ToKey() const;
    std::string ToString() const;

    std::string LevelType;  // "main", or "skip" for a level passed by skipping it
    int LevelNumber;        // counted from 1
    std::string LevelName;
};

/// How far the player came in a level.
struct LevelProgress {
    int moveCount = 0;
};

}  // namespace gobble::velora
