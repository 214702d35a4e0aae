/*
 * Registers the components of the chest screen, from the chests and key bar to the hat popup, with
 * ComponentTypes in a single call.
 */
#include "engine/motion/ParticleEffect.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/chest/Chest.h"
#include "game/meta/chest/ChestPopupController.h"
#include "game/meta/chest/HatRewardPlace.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterChestTypes() {
    ComponentTypes::Register<ChestPopupController, Chest, KeyBar, KeyCell, Get3KeysSystem, HatRewardPlace,
                             GetHatPopupController>();
}

}  // namespace gobble::game
