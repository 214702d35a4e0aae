/*
 * Gathers the registration functions of the game's folders behind one call. A new folder needs its
 * function declared in the header and called here, or its components stay unknown to the scene
 * system.
 */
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
    RegisterSolutionTypes();
    RegisterServicesTypes();
    RegisterTimerTypes();
    RegisterCoinsTypes();
    RegisterLivesTypes();
    RegisterHeartsTypes();
    RegisterEnergyTypes();
    RegisterTabsTypes();
    RegisterMenuTypes();
    RegisterWardrobeTypes();
    RegisterPromoTypes();
    RegisterDevtoolsTypes();
    RegisterChallengeTypes();
    RegisterChestTypes();
}

}  // namespace gobble::game
