#include "game/GameTypes.h"

namespace gobble::game {

void RegisterGameTypes() {
    RegisterShellTypes();
    RegisterLevelTypes();
    RegisterScreensTypes();
    RegisterServicesTypes();
    RegisterTimerTypes();
    RegisterMenuTypes();
    RegisterPromoTypes();
}

}  // namespace gobble::game
