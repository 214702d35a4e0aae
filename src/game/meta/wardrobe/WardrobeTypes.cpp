#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/wardrobe/WardrobeControler.h"

namespace gobble::game {

void RegisterWardrobeTypes() {
    ComponentTypes::Register<WardrobeControler>();
}

}  // namespace gobble::game
