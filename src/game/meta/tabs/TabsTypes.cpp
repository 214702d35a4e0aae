/*
 * Registers the tab components with the engine's component types, all in a single call.
 */
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/tabs/SwitchSystem.h"
#include "game/meta/tabs/TabsController.h"

namespace gobble::game {

void RegisterTabsTypes() {
    ComponentTypes::Register<SwitchButton, SwitchComposit, SwitchSystem, TabsController, TabButton>();
}

}  // namespace gobble::game
