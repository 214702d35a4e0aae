/*
 * Registers the energy bar, its screen and its two popups with ComponentTypes in one call. The
 * Animator and TweenAnimation headers complete types that the reward popup's header only
 * forward-declares.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/energy/AddEnergyPopupController.h"
#include "game/meta/energy/EnergyBar.h"
#include "game/meta/energy/EnergyScreenController.h"
#include "game/meta/energy/RewardEnergyPopupController.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterEnergyTypes() {
    ComponentTypes::Register<EnergyBar, AddEnergyPopupController, RewardEnergyPopupController,
                             EnergyScreenController>();
}

}  // namespace gobble::game
