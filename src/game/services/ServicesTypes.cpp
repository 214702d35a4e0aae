/*
 * Registers the ad wrapper and the reward tester with ComponentTypes, in one call.
 */
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/services/AdWrapper.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterServicesTypes() {
    ComponentTypes::Register<AdWrapper, RewardReadyTester>();
}

}  // namespace gobble::game
