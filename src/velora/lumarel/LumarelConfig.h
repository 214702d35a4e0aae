#pragma once

#include <string>

#include "velora/core/AppRegistrySettings.h"
#include "velora/core/Velora.h"

namespace gobble::velora {

/// What the game-service SDK takes from the kit's settings.
class LumarelConfig {
public:
    static const std::string& gameId() { return Velora::CurrentAppMarketConfig().lumarelGameId; }
};

}  // namespace gobble::velora
