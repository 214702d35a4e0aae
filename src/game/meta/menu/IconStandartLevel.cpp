/*
 * Shows a level icon in the look of its mode and reports taps through one static event shared by
 * all icons.
 */
#include "game/meta/menu/IconStandartLevel.h"

namespace gobble::game {

void IconStandartLevel::Show(int number, StandartLevelIconModeId mode) {
    ModeId = mode;
    IconStandartLevelItem* item = ShowMode(ListIconLevelStandartItem, mode, &IconStandartLevelItem::Icon);
    if (!item) return;
    if (item->TextNumber) item->TextNumber->text = std::to_string(number);
    // Level 1 has no level before it, so its road is hidden.
    if (item->Road) item->Road->SetActive(number > 1);
}

void IconStandartLevel::OnClick() {
    PlayTapSound();
    EventSelected.Raise(*this);
}

}  // namespace gobble::game
