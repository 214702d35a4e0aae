#include "game/GameTypes.h"

namespace gobble::game {

void RegisterGameTypes() {
    RegisterShellTypes();
    RegisterLevelTypes();
    RegisterScreensTypes();
    RegisterSandTypes();
    RegisterServicesTypes();
    RegisterTimerTypes();
    RegisterMenuTypes();
    RegisterPromoTypes();
}

}  // namespace gobble::game
