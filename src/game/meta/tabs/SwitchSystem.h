#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "game/meta/tabs/SwitchButton.h"

namespace gobble::game {

/// The page of a tab.
class ISystemUI {
public:
    virtual ~ISystemUI() = default;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Grows a page's view from `startScale` to its full size, in real time, from wherever a former pop left it.
void PopInPage(Transform& view, float startScale, float seconds, Ease ease);

/// One tab: pairs the button and the page among its direct children.
class SwitchComposit final : public Component {
public:
    std::string Name;
    Ref<ISwitchButton> SwitchButton;
    Ref<ISystemUI> System;

    void Initialize();

private:
    SCENE_FIELDS(SwitchComposit, Name)
};

/// Keeps one of the tabs among its direct children open. That one is moved in front of the others.
class SwitchSystem final : public Component {
public:
    Event<const std::string&> EventSwitched;

    /// Also initialises every page.
    void Initialize();
    /// A name that no tab has closes them all.
    void ActivateCompositByName(std::string_view name);
    void ShowAllInactive(bool isVisible);
    void ShowAllButtons(bool isVisible);
    /// Hides every page.
    void Hide();

private:
    void HandleClick(ISwitchButton& button);
    void Switch(SwitchComposit& composite, bool activate);

    std::vector<Ref<SwitchComposit>> _composites;

    SCENE_FIELDS(SwitchSystem)
};

}  // namespace gobble::game
