#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/level/LevelControlManager.h"

namespace gobble::game {

void RegisterLevelTypes() {
    ComponentTypes::Register<LevelControlManager, LevelCamera>();
}

}  // namespace gobble::game
