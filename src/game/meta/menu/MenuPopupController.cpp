/*
 * Runs the main menu: it opens on a chosen tab, holds the level behind it, and leaves by loading a
 * level. Activate wires the tab, Play and challenge events to the private handlers. Callers set up
 * a showing with the chained setters and then call Show; Hide drops the callbacks and releases the
 * level. The hearts, coins and level index come from the save, which is read anew when needed.
 */
#include "game/meta/menu/MenuPopupController.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelFlowController.h"
#include "game/meta/challenge/ChallengeLevelSystem.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/hearts/AddHeartPopupController.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/menu/SelectorSystems.h"
#include "game/meta/tabs/SwitchSystem.h"
#include "game/screens/LockTouchController.h"
#include "game/shell/GameManager.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

void MenuPopupController::Initialize() {
    ScreenController::Initialize();
    HeartBar->Initialize();
}

void MenuPopupController::Activate() {
    MainSwitchSystem->Initialize();
    MainSwitchSystem->EventSwitched.Subscribe(this, &MenuPopupController::OnTabSwitched);
    ChallengeLevelSystem->EventLevelSelected.Subscribe(this, &MenuPopupController::OnChallengeLevelSelected);
    StandartSelectorSystem->EvenPlayButtonClicked.Subscribe(this, &MenuPopupController::OnPlay);
}

void MenuPopupController::Show() {
    // A second Show while open returns before the tab choice is used up, so a choice made
    // meanwhile waits for the next showing.
    if (Active) return;
    _view->Show();
    CashBarCanvas->SetValue(SaveBoxLoader::Load().coins).Show(true);
    HeartBar->Show();
    Active = true;
    // The choice holds for one showing, and the screens are all hidden between the choice and the showing.
    MainSwitchSystem->ActivateCompositByName(EnumName(std::exchange(_tabOnShow, MainMenuTabId::Selector)));
    for (const Ref<SceneObject>& button : FakeButtons) button->SetActive(_showInactiveTabs);
    // Pairs with ReleaseLevel in Hide; both pass this menu as the holder.
    GameManager::Get<LevelFlowController>()->HoldLevel(*this);
    UIManager::Get<LockTouchController>()->Hide();
    HasShowed = true;
}

void MenuPopupController::Hide() {
    UIManager::Get<LockTouchController>()->Hide();
    // Both callbacks last for one showing and must be set again for the next. Hide drops the close
    // callback without calling it; only the exit button runs it.
    _callbackTapSelect = nullptr;
    GameManager::Get<LevelFlowController>()->ReleaseLevel(*this);
    _callbackClose = nullptr;
    Active = false;
    // Back to the default, so a Hide between SetMainTab and Show would lose the caller's choice
    // about the inactive tabs.
    _showInactiveTabs = true;
    if (BlackScreen) BlackScreen->SetActive(false);
    _view->Hide();
}

void MenuPopupController::OnClickButtonExit() {
    if (Active) {
        // The callback is moved out of the field before it is called, so it runs at most once even
        // if it closes the menu itself.
        if (const Action close = std::exchange(_callbackClose, nullptr)) close();
        Hide();
    }
    _callbackClose = nullptr;
}

void MenuPopupController::ShowAddHeartPopup() {
    mox::Jot::Log("MenuPopupController ShowAddHeartPopup");
    // The handler below captures local references rather than this menu, and it checks the heart
    // bar again before adding the reward.
    const Ref<game::HeartBar> heartBar = HeartBar;
    const Ref<AddHeartPopupController> popup = UIManager::Get<AddHeartPopupController>();
    popup
        ->OnClose([heartBar, popup](bool isRewarded) {
            mox::Jot::Log("MenuPopupController ShowAddHeartPopup OnClose");
            if (isRewarded && heartBar) heartBar->AddHeart(heartBar->HeartCountReward, HeartBar::RewardReason);
            popup->Hide();
        })
        .SetData(*HeartBar, HeartBar->HeartCount())
        .Show();
}

MenuPopupController& MenuPopupController::SetMainTab(MainMenuTabId tab, bool showInactiveTabs) {
    _tabOnShow = tab;
    _showInactiveTabs = showInactiveTabs;
    return *this;
}

MenuPopupController& MenuPopupController::ShowButtonPad(bool isShown) {
    ButtonPad->SetActive(isShown);
    return *this;
}

MenuPopupController& MenuPopupController::SetCloseButton(bool isShown) {
    ButtonExitChallenge->SetActive(isShown);
    ButtonExitShop->SetActive(isShown);
    return *this;
}

MenuPopupController& MenuPopupController::OnMainTapSelect(std::function<void(MainMenuTabId)> callback) {
    _callbackTapSelect = std::move(callback);
    return *this;
}

MenuPopupController& MenuPopupController::OnClose(Action callback) {
    _callbackClose = std::move(callback);
    return *this;
}

void MenuPopupController::OnTabSwitched(const std::string& name) {
    const std::optional<MainMenuTabId> tab = ParseEnum<MainMenuTabId>(name);
    if (!tab) return mox::Jot::Error("MenuPopupController: no tab is called " + name);
    // The tab is saved before the callback runs, so a listener that loads the save finds the new
    // tab there.
    SaveBoxLoader::Update([tab](SaveBox& save) { save.mainMenuTab = *tab; });
    if (_callbackTapSelect) _callbackTapSelect(*tab);
}

void MenuPopupController::OnPlay() {
    const SaveBox save = SaveBoxLoader::Load();
    // With no hearts left the popup opens instead, and neither the touch lock nor the level load
    // is reached.
    if (save.hearts <= 0) return ShowAddHeartPopup();
    UIManager::Get<LockTouchController>()->Show();
    // Cleared for ordinary levels only; the challenge path below leaves it alone.
    ChallengeDataLoaderWrapper::LevelLaunched.reset();
    LevelChange::ToLevel(save.displayLevelIndex);
}

// Challenge levels load by scene name instead of the saved index, and this path does not look at
// the hearts.
void MenuPopupController::OnChallengeLevelSelected(const std::string& sceneName) {
    UIManager::Get<LockTouchController>()->Show();
    LevelChange::ToScene(sceneName);
}

}  // namespace gobble::game
