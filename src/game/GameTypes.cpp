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
    RegisterTabsTypes();
    RegisterMenuTypes();
    RegisterWardrobeTypes();
    RegisterPromoTypes();
    RegisterChallengeTypes();
    RegisterHeartsTypes();
    RegisterChestTypes();
}

}  // namespace gobble::game
