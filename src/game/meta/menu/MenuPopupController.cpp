#include "game/meta/menu/MenuPopupController.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelFlowController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"

namespace gobble::game {

void MenuPopupController::Show() {
    if (std::exchange(Active, true)) return;
    _view->Show();
    GameManager::Get<LevelFlowController>()->HoldLevel(*this);
}

void MenuPopupController::Hide() {
    GameManager::Get<LevelFlowController>()->ReleaseLevel(*this);
    Active = false;
    _view->Hide();
}

void MenuPopupController::OnClickButtonPlay() {
    LevelChange::ToLevel(SaveBoxLoader::Load().displayLevelIndex);
}

}  // namespace gobble::game
