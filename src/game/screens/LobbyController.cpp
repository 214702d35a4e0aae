#include "game/screens/LobbyController.h"

#include "game/level/LevelControlManager.h"
#include "game/level/LevelData.h"
#include "game/meta/challenge/ChallengeLevelFlow.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/timer/MetaLevelInfoWidget.h"
#include "game/sand/GameplayController.h"
#include "game/screens/InGameController.h"
#include "game/screens/TouchController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

void LobbyController::Activate() {
    _inGame = UIManager::Get<InGameController>();
    HideTapToStart();
    _hideUI = GameManager::Get<GameSettings>()->HideUI;
}

void LobbyController::Show() {
    _gameplayController = LevelControlManager::Get<GameplayController>();
    if (Active || _hideUI) return;
    Active = true;
    _view->Show();
}

void LobbyController::Hide() {
    Active = false;
    CancelCalls();  // or this level's wait would cut the next caption short
    ShowHideLevelInfo(/*isShow=*/false, /*isInGame=*/false);
    _view->Hide();
}

void LobbyController::ShowHideLevelInfo(bool isShow, bool isInGame) {
    // The caption of a challenge is hidden like any other, also where the meta levels have their own.
    if (!isShow) _levelInfoWidget->Hide();
    if (std::string challenge = ChallengeLevelFlow::Caption(); !challenge.empty()) {
        if (isShow) _levelInfoWidget->Show(std::move(challenge));
        return;
    }
    if (GameConfig().TimerEnabled) {
        if (!isShow && !isInGame) _metaLevelInfoWidget->Hide();
    } else if (isShow) {
        _levelInfoWidget->Show(LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex));
    }
}

void LobbyController::StartLevel(float hideLevelIndicatorDelay) {
    if (_gameplayController && !_gameplayController->IsSolutionMode) _gameplayController->LockTouch(false);
    HideTapToStart();
    _inGame->Show();
    _inGame->ShowHint(true);

    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) {  // a challenge leaves the main level's record alone
        LevelData& level = LevelDataLoader::LoadLevelByIndex(SaveBoxLoader::Load().displayLevelIndex);
        level.SetMode(LevelModeId::Launched);
        LevelDataLoader::SaveLevel(level);
    }

    CallAfter(hideLevelIndicatorDelay, [this] { ShowHideLevelInfo(/*isShow=*/false, /*isInGame=*/true); });
}

void LobbyController::HideTapToStart() {
    _touchPanel->Hide();
    _backTapToStart->SetActive(false);
    _textTapToStart->SetActive(false);
}

}  // namespace gobble::game
