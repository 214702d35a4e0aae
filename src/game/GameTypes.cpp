#include "game/GameTypes.h"

namespace gobble::game {

void RegisterGameTypes() {
    RegisterShellTypes();
    RegisterLevelTypes();
    RegisterBallTypes();
    RegisterScreensTypes();
    RegisterSandTypes();
    RegisterCharacterTypes();
    RegisterHazardTypes();
    RegisterServicesTypes();
    RegisterTimerTypes();
    RegisterCoinsTypes();
    RegisterHeartsTypes();
    RegisterTabsTypes();
    RegisterMenuTypes();
    RegisterWardrobeTypes();
    RegisterPromoTypes();
    RegisterChallengeTypes();
    RegisterChestTypes();
}

}  // namespace gobble::game
