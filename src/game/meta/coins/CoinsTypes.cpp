/*
 * Registers the components of the cash bar, the coin offer and the flying coins with
 * ComponentTypes in one call, with the types as template arguments.
 */
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "game/services/RewardReadyTester.h"

namespace gobble::game {

void RegisterCoinsTypes() {
    ComponentTypes::Register<CashBarCanvas, AddCoinsPopupController, FlyingCoinCanvas, FlyingCoinsViewCanvas,
                             FlyingCoinsControllerCanvas>();
}

}  // namespace gobble::game
