/*
 * Registers the countdown timer, the heart bar, the heart popup and the replay screen with
 * ComponentTypes in a single call.
 */
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/hearts/AddHeartPopupController.h"
#include "game/meta/hearts/CountdownTimer.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/hearts/ReplayController.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterHeartsTypes() {
    ComponentTypes::Register<CountdownTimer, HeartBar, AddHeartPopupController, ReplayController>();
}

}  // namespace gobble::game
