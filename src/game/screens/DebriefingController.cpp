#include "game/screens/DebriefingController.h"

#include "game/level/LevelCompleteController.h"
#include "game/meta/promo/CrossPromo.h"
#include "game/screens/LobbyController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

bool DebriefingController::IsCrossPromoDue(int levelNumber) {
    const ScrapeToSnackConfig& config = GameConfig();
    if (config.ShowCrossPromo < 1 || levelNumber < config.ShowCrossPromo) return false;
    const int sinceFirst = levelNumber - config.ShowCrossPromo;
    return (config.CrossInterval == 0 ? sinceFirst : sinceFirst % config.CrossInterval) == 0;
}

void DebriefingController::Activate() {
    BackEffects->SetActive(false);
}

void DebriefingController::Show() {
    if (Active) return;
    Active = true;
    CancelCalls();
    _winLevelNumber = SaveBoxLoader::Load().displayLevelIndex;  // the index has moved on already

    _view->Show();
    UIManager::Get<LobbyController>()->Show();
    BackEffects->SetActive(true);
    NextButton->GetObject().SetActive(!GameManager::Get<GameSettings>()->HideUI);
    if (_crossPromoEnabled && IsCrossPromoDue(_winLevelNumber)) _crossPromo->Show();
    CallAfter(GameConfig().AutoNextDelay, [this] { OnContinueButtonClick(); });
}

void DebriefingController::Hide() {
    Lock();
    UIManager::Get<LobbyController>()->Hide();
    BackEffects->SetActive(false);
    if (_crossPromoEnabled) _crossPromo->Hide();
    _view->Hide();
}

void DebriefingController::OnVeloraInitialize() {
    _crossPromoEnabled = GameConfig().ShowCrossPromo > 0;
    if (_crossPromoEnabled) _crossPromo->Initialize();
}

void DebriefingController::OnContinueButtonClick() {
    if (!Active) return;
    Lock();
    GameManager::Get<LevelCompleteController>()->LoadNextLevel();
}

void DebriefingController::Lock() {
    Active = false;
    CancelCalls();
}

}  // namespace gobble::game
