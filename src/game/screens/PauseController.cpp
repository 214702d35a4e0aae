/*
 * Holds the level while the pause popup is open and sends the player on to other screens. Show
 * takes the hold in this controller's name and Hide gives it back.
 */
#include "game/screens/PauseController.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelFlowController.h"
#include "game/screens/ExitLevelController.h"
#include "game/screens/ResetLevelController.h"
#include "game/screens/SettingsController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

void PauseController::Show() {
    GameManager::Get<LevelFlowController>()->HoldLevel(*this);
    _view->Show();
    Active = true;
}

void PauseController::Hide() {
    // Hiding a closed popup does nothing, so a callback set before Show survives it and no hold is
    // released.
    if (!std::exchange(Active, false)) return;
    _callbackOnClose = nullptr;
    GameManager::Get<LevelFlowController>()->ReleaseLevel(*this);
    _view->Hide();
}

PauseController& PauseController::OnClose(Action callback) {
    _callbackOnClose = std::move(callback);
    return *this;
}

void PauseController::OnButtonContinueClick() {
    // Has to come before Hide, which drops the callback.
    RunOnce(_callbackOnClose);
    Hide();
}

void PauseController::OnButtonSettingsClick() {
    // The null callback clears one left from an earlier opening.
    UIManager::Get<SettingsController>()->OnClose(nullptr).Show();
}

void PauseController::OnButtonExitClick() {
    // Without hearts the player goes to the menu without being asked.
    if (SaveBoxLoader::Load().hearts > 0) {
        UIManager::Get<ExitLevelController>()->Show();
    } else {
        LevelChange::ToMenu();
    }
}

void PauseController::OnButtonResetClick() {
    UIManager::Get<ResetLevelController>()->Show();
}

}  // namespace gobble::game
