#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"

namespace gobble::game {

void RegisterCoinsTypes() {
    ComponentTypes::Register<CashBarCanvas, AddCoinsPopupController>();
}

}  // namespace gobble::game
