#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/hearts/HeartBar.h"

namespace gobble::game {

void RegisterHeartsTypes() {
    ComponentTypes::Register<HeartBar>();
}

}  // namespace gobble::game
