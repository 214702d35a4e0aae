#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/meta/timer/MetaLevelInfoWidget.h"

namespace gobble::game {

void RegisterTimerTypes() {
    ComponentTypes::Register<MetaLevelController, MetaLevelInfoWidget>();
}

}  // namespace gobble::game
