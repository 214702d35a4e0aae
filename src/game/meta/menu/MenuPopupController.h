#pragma once

#include <functional>
#include <vector>

#include "game/screens/ScreenController.h"
#include "game/shell/SaveBox.h"

namespace gobble::game {

class CashBarCanvas;
class ChallengeLevelSystem;
class HeartBar;
class StandartSelectorSystem;
class SwitchSystem;

/// The main menu: the path of levels, the shop and the challenges. The level behind it stands still, and it is left by
/// loading a level.
class MenuPopupController final : public ScreenController {
public:
    bool Active = false;
    bool HasShowed = false;
    Ref<SwitchSystem> MainSwitchSystem;
    Ref<SceneObject> SelectorSwitchButton;
    Ref<SceneObject> ShopSystem;
    Ref<game::ChallengeLevelSystem> ChallengeLevelSystem;
    Ref<game::StandartSelectorSystem> StandartSelectorSystem;
    Ref<game::CashBarCanvas> CashBarCanvas;
    Ref<SceneObject> ButtonExitChallenge;
    Ref<SceneObject> ButtonExitShop;
    Ref<game::HeartBar> HeartBar;
    Ref<SceneObject> BlackScreen;
    std::vector<Ref<SceneObject>> FakeButtons;  // shown with the inactive tabs
    Ref<SceneObject> ButtonPad;

    void Initialize() override;
    void Activate() override;
    /// Opens on the level path, unless SetMainTab chose otherwise for this showing.
    void Show() override;
    void Hide() override;

    void OnClickButtonExit();
    /// At no hearts, Play opens this instead.
    void ShowAddHeartPopup();

    MenuPopupController& SetMainTab(MainMenuTabId tab, bool showInactiveTabs);
    MenuPopupController& ShowButtonPad(bool isShown);
    MenuPopupController& SetCloseButton(bool isShown);
    MenuPopupController& OnMainTapSelect(std::function<void(MainMenuTabId)> callback);
    MenuPopupController& OnClose(Action callback);

private:
    void OnTabSwitched(const std::string& name);
    void OnPlay();
    void OnChallengeLevelSelected(const std::string& sceneName);

    Action _callbackClose;
    std::function<void(MainMenuTabId)> _callbackTapSelect;
    MainMenuTabId _tabOnShow = MainMenuTabId::Selector;
    bool _showInactiveTabs = true;

    SCENE_FIELDS(MenuPopupController, MainSwitchSystem, SelectorSwitchButton, ShopSystem, ChallengeLevelSystem,
                 StandartSelectorSystem, CashBarCanvas, ButtonExitChallenge, ButtonExitShop, HeartBar, BlackScreen,
                 FakeButtons, ButtonPad, OnClickButtonExit)
};

}  // namespace gobble::game
