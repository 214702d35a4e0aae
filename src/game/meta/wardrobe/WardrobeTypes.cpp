/*
 * Registers the wardrobe's component types in one call; BasePurchaseSystem is not in the list
 * itself, only WardrobeSystem, which derives from it.
 */
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/ScrollView.h"
#include "game/GameTypes.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/wardrobe/IconPurchaseInk.h"
#include "game/meta/wardrobe/ShopSystems.h"
#include "game/meta/wardrobe/WardrobeControler.h"

namespace gobble::game {

void RegisterWardrobeTypes() {
    ComponentTypes::Register<WardrobeControler, IconPurchaseInk, ShopSystem, WardrobeSystem, InkSystem, SkinSystem>();
}

}  // namespace gobble::game
