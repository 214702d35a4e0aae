/*
 * Registers the meta level's controllers and widgets with the engine's component types in one
 * call, including LevelPinWidget, which is declared alongside the caption widget that holds the
 * pins.
 */
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/meta/timer/MetaLevelInfoWidget.h"
#include "game/meta/timer/MetaTimerWidget.h"
#include "game/meta/timer/TimeUpController.h"
#include "game/meta/timer/TimerController.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterTimerTypes() {
    ComponentTypes::Register<MetaLevelController, TimerController, MetaTimerWidget, TimeUpController,
                             MetaLevelInfoWidget, LevelPinWidget>();
}

}  // namespace gobble::game
