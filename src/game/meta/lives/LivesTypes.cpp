/*
 * Registers the lives controllers and their widgets with the engine's component registry, in one
 * call that takes the types as template arguments.
 */
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/lives/AddLivesController.h"
#include "game/meta/lives/LivesController.h"
#include "game/meta/lives/LivesWidgets.h"

namespace gobble::game {

void RegisterLivesTypes() {
    ComponentTypes::Register<LivesController, AddLivesController, HeartWidget, LivesPanel, LivesInfoWidget,
                             LifeRestoreTimerWidget>();
}

}  // namespace gobble::game
