#include "game/GameTypes.h"

namespace gobble::game {

void RegisterGameTypes() {
    RegisterShellTypes();
    RegisterLevelTypes();
}

}  // namespace gobble::game
