#pragma once

#include <string>

#include "velora/analytics/LevelContext.h"

namespace gobble::game {

/// How analytics and ads are told of a level, counted from 1.
inline velora::LevelContext LevelContextOf(int levelNumber, const std::string& levelType = "main") {
    return {levelType, levelNumber, levelType + '_' + std::to_string(levelNumber)};
}

}  // namespace gobble::game
