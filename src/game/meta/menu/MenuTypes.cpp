#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/menu/MenuPopupController.h"

namespace gobble::game {

void RegisterMenuTypes() {
    ComponentTypes::Register<MenuPopupController>();
}

}  // namespace gobble::game
