#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"

namespace gobble::game {

void RegisterLevelTypes() {
    ComponentTypes::Register<LevelControlManager, LevelCamera, LevelLoader, LevelManager>();
}

}  // namespace gobble::game
