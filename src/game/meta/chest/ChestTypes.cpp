#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"

namespace gobble::game {

void RegisterChestTypes() {
    ComponentTypes::Register<>();
}

}  // namespace gobble::game
