#pragma once

#include <string>
#include <utility>

namespace gobble::velora {

/// The level that an analytics event or an ad belongs to.
struct LevelContext {
    LevelContext(std::string levelType, int levelNumber, std::string levelName)
        : LevelType(std::move(levelType)), LevelNumber(levelNumber), LevelName(std::move(levelName)) {}

    std::string LevelType;
    int LevelNumber;  // counted from 1
    std::string LevelName;
};

}  // namespace gobble::velora
