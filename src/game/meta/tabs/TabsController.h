#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class UiImage;
}

namespace gobble::game {

/// Colours the chosen one of the images among its direct children, and remembers the choice in the save.
class TabsController final : public Component {
public:
    Event<int> EventSelected;

    Color ColorDefault;
    Color ColorSelected;
    Color ColorLocked;

    void Activate();
    void OnButtonClick(int index);
    void SetLockAllTabs(bool isLocked) { _isLockAll = isLocked; }
    void SetButtonsColor(const Color& color);

private:
    std::vector<Ref<UiImage>> _tabs;
    bool _isLockAll = false;

    SCENE_FIELDS(TabsController, ColorDefault, ColorSelected, ColorLocked, OnButtonClick)
};

/// Marks a tab of a TabsController.
class TabButton final : public Component {
    SCENE_FIELDS(TabButton)
};

}  // namespace gobble::game
