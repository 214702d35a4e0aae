/*
 * Opens a level for play and controls the caption that names it. Activate fetches the in-game
 * screen that StartLevel shows, so it has to run first; Show fetches the gameplay controller whose
 * touch lock StartLevel lifts. StartLevel also queues a delayed call that takes the caption down,
 * and Hide cancels that call.
 */
#include "game/screens/LobbyController.h"

#include "game/level/LevelControlManager.h"
#include "game/level/LevelData.h"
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
namespace {

/// A challenge is named by its set and its place in it, not by the main level it interrupts.
std::string ChallengeCaption(const ChallengeLevelData& level) {
    const std::string_view set = level.ChallengeId == ChallengeId::EpicLevel ? "Epic" : "Hard";
    // The index counts from 0, so index 4 of the epic set reads "Epic 5".
    return fmt::format("{} {}", set, level.index + 1);
}

}  // namespace

void LobbyController::Activate() {
    _inGame = UIManager::Get<InGameController>();
    HideTapToStart();
    _hideUI = GameManager::Get<GameSettings>()->HideUI;
}

void LobbyController::Show() {
    _gameplayController = LevelControlManager::Get<GameplayController>();
    // With the UI hidden by the settings, Active stays false and the view stays down, but the
    // gameplay controller above is fetched all the same.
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
    // With the timer enabled, the caption widget is left alone. The timer's widget goes down only
    // when the lobby itself hides; the delayed call from StartLevel passes isInGame as true and so
    // leaves it up.
    if (GameConfig().TimerEnabled) {
        if (!isShow && !isInGame) _metaLevelInfoWidget->Hide();
    } else if (isShow && ChallengeDataLoaderWrapper::IsChallengeInPlay()) {
        _levelInfoWidget->Show(ChallengeCaption(*ChallengeDataLoaderWrapper::LevelLaunched));
    } else if (isShow) {
        _levelInfoWidget->Show(SaveBoxLoader::Load().displayLevelIndex + 1);
    } else {
        _levelInfoWidget->Hide();
    }
}

void LobbyController::StartLevel(float hideLevelIndicatorDelay) {
    // In solution mode the touch lock is left as it is.
    if (_gameplayController && !_gameplayController->IsSolutionMode) _gameplayController->LockTouch(false);
    HideTapToStart();
    _inGame->Show();
    _inGame->ShowHint(true);

    LevelData& level = LevelDataLoader::LoadLevelByIndex(SaveBoxLoader::Load().displayLevelIndex);
    level.SetMode(LevelModeId::Launched);
    // The mode was changed on the loaded level only; this stores it.
    LevelDataLoader::SaveLevel(level);

    CallAfter(hideLevelIndicatorDelay, [this] { ShowHideLevelInfo(/*isShow=*/false, /*isInGame=*/true); });
}

void LobbyController::HideTapToStart() {
    _touchPanel->Hide();
    _backTapToStart->SetActive(false);
    _textTapToStart->SetActive(false);
}

}  // namespace gobble::game
