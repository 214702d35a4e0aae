/*
 * Registers the menu screen, the level icon, the two level pages and the tutorial hint. The other
 * headers complete classes that the menu headers only declare ahead, such as HeartBar and
 * ScrollView.
 */
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/GameTypes.h"
#include "game/meta/challenge/ChallengeLevelSystem.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/menu/IconStandartLevel.h"
#include "game/meta/menu/MenuPopupController.h"
#include "game/meta/menu/SelectorSystems.h"
#include "game/meta/tabs/SwitchSystem.h"

namespace gobble::game {

void RegisterMenuTypes() {
    ComponentTypes::Register<MenuPopupController, IconStandartLevel, SelectorSystem, StandartSelectorSystem,
                             TutorialHintView>();
}

}  // namespace gobble::game
