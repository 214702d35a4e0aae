#pragma once

#include "engine/ui/Text.h"
#include "game/meta/tabs/ModeIcon.h"

namespace gobble::game {

enum class StandartLevelIconModeId { Close, Current, Passed };
ENUM_NAMES(StandartLevelIconModeId, Close, Current, Passed)

/// One look of a level on the path.
struct IconStandartLevelItem {
    StandartLevelIconModeId Mode = StandartLevelIconModeId::Close;
    Ref<SceneObject> Icon;
    Ref<gobble::Text> TextNumber;
    Ref<SceneObject> Road;  // the stretch of path down to the level before

    RECORD_FIELDS(IconStandartLevelItem, Mode, Icon, TextNumber, Road)
};

/// A level on the menu's path: one to come, the current one or one passed.
class IconStandartLevel final : public ModeIcon {
public:
    static inline Event<IconStandartLevel&> EventSelected;

    StandartLevelIconModeId ModeId = StandartLevelIconModeId::Close;
    std::vector<IconStandartLevelItem> ListIconLevelStandartItem;
    Ref<SceneObject> HardContent;

    void Show(int number, StandartLevelIconModeId mode);
    void HideAllContent() { HideLooks(ListIconLevelStandartItem, &IconStandartLevelItem::Icon); }
    void SetHardContent(bool isShown) {
        if (HardContent) HardContent->SetActive(isShown);
    }
    void OnClick();

private:
    SCENE_FIELDS(IconStandartLevel, ModeId, ListIconLevelStandartItem, HardContent, OnClick)
};

}  // namespace gobble::game
