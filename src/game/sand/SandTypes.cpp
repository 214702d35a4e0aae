#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/sand/GameplayController.h"

namespace gobble::game {

void RegisterSandTypes() {
    ComponentTypes::Register<GameplayController>();
}

}  // namespace gobble::game
