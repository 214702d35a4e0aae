/*
 * Drives the overlay of a running level: its buttons, timer panels, skipping, restarting and the
 * hint count. Initialize applies the configuration, Activate ties the button panel to the level's
 * readiness, and Show fetches the current level's controllers, which ShowHint and Skip then use.
 * Active marks the overlay as shown and also blocks repeated restarts. Skipping and settings go
 * through callbacks, since an ad or a popup has to finish first.
 */
#include "game/screens/InGameController.h"

#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelFlowController.h"
#include "game/level/LevelManager.h"
#include "game/meta/challenge/ChallengeLevelFlow.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/meta/timer/MetaLevelInfoWidget.h"
#include "game/sand/IFingerEraser.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/SettingsController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"
#include "game/solution/SolutionController.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void InGameController::Initialize() {
    ScreenController::Initialize();
    const ScrapeToSnackConfig& config = GameConfig();
    _skipLevelButton->SetActive(config.SkipLevelEnabled);
    _livesPanel->SetActive(config.LivesEnabled);
    _metaTimer->SetActive(config.TimerEnabled);
    _metaLevelInfo->GetObject().SetActive(config.TimerEnabled);
}

void InGameController::Activate() {
    LevelFlowController& flow = *GameManager::Get<LevelFlowController>();
    // The panel follows the level rather than Show and Hide, so the buttons appear only once a
    // level reports ready.
    flow.OnLevelReady.Subscribe(this, [this](int) { _buttonsPanel->SetActive(true); });
    flow.OnLevelDeactivate.Subscribe(this, [this] { _buttonsPanel->SetActive(false); });
}

void InGameController::Show() {
    // With HideUI set, Active stays false, which OnRestartClicked has to allow for.
    if (Active || GameManager::Get<GameSettings>()->HideUI) return;
    // Fetched at each showing, because these belong to the level and not to this screen.
    _solution = LevelControlManager::Get<SolutionController>();
    _session = LevelControlManager::Get<FairPathsLevelController>();
    Active = true;
    _view->Show();
    if (GameConfig().TimerEnabled) {
        // A challenge belongs to no meta level and has no countdown: the lobby's caption names it instead.
        const bool isMainLevel = !ChallengeDataLoaderWrapper::IsChallengeInPlay();
        _metaTimer->SetActive(isMainLevel);
        _metaLevelInfo->GetObject().SetActive(isMainLevel);
        const MetaLevelController& metaLevel = *GameManager::Get<MetaLevelController>();
        _metaLevelInfo->UpdateInfo(metaLevel.MetaLevelNum, metaLevel.LevelProgress);
    }
}

void InGameController::Hide() {
    _view->Hide();
    Active = false;
}

// Counts a replay at most once for a first restart and once for a first failure. After one restart
// resetCount is 1 and its flag still true, so the replay is due; the flag is then cleared, and the
// next call finds nothing due.
void InGameController::ShowHint(bool show) {
    if (!Active || !show || !_solution || !_solution->HasSolution()) return;
    const LevelManager& levels = *GameManager::Get<LevelManager>();
    SaveBox save = SaveBoxLoader::Load();
    const bool isDue =
        (save.resetCount == 1 && _checkResetForShowHint) || (save.failCount == 1 && _checkFailForShowHint);
    // Equal scenes mean that the same level is being played again. Having launched a solution even
    // once rules the count out.
    if (isDue && levels.PreviousScene == levels.CurrentScene && save.solutionLainchedCount == 0) {
        save.animSolutionShowedCount = OneMore(save.animSolutionShowedCount);
        SaveBoxLoader::Write(save);
    }
    // Cleared even if the replay was not counted, so the chance passes. A save that already holds
    // several restarts just clears the flag.
    if (save.resetCount > 0) _checkResetForShowHint = false;
    if (save.failCount > 0) _checkFailForShowHint = false;
}

void InGameController::OnSkipButtonClicked() {
    // Only the value 1 skips at once; any other goes through the rewarded ad, and closing that
    // without a reward leaves the level running.
    if (GameConfig().SkipWithoutAd == 1) return Skip();
    const auto skipIfRewarded = [this](bool isRewarded) {
        if (isRewarded) Skip();
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(skipIfRewarded).ShowReward(RewardPlace::IngameSkipLevel);
}

void InGameController::OnButtonSettingsClicked() {
    const Ref<IFingerEraser> finger = LevelControlManager::Get<IFingerEraser>();
    // Stops erasing while the popup is open; the OnClose callback starts it again on the same
    // finger.
    if (finger) finger->Deactivate();
    // Settings can be opened over the win screen, whose timer would otherwise load the next level
    // beneath the popup. The wait is not resumed afterwards.
    UIManager::Get<DebriefingController>()->CancelWaitForNextLevel();
    // The level may have been left while the popup was open; its successor starts its own erasing.
    UIManager::Get<SettingsController>()
        ->OnClose([finger] {
            if (finger) finger->Activate();
        })
        .Show();
}

void InGameController::OnRestartClicked() {
    // Without the interface Active is never set, so the check must not block a restart there.
    if (!Active && !GameManager::Get<GameSettings>()->HideUI) return;
    // A second tap before the level has restarted is ignored.
    Active = false;
    GameManager::Get<LevelFlowController>()->RestartLevel();
}

void InGameController::Skip() {
    // A challenge handles its own skip, and the main level's progress must then stay untouched.
    if (ChallengeLevelFlow::TrySkip()) return;
    // Read before LoadNextLevel, so the event and the saved mode both concern the level being
    // skipped.
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    velora::Velora::Analytics().TrackEvent(
        velora::LevelCompleteEvent(LevelContextOf(LevelNumberOf(index), "skip"), 0, std::nullopt));

    LevelData& level = LevelDataLoader::LoadLevelByIndex(index);
    level.SetMode(LevelModeId::Skiped);
    // The mode is saved before the next level is loaded.
    LevelDataLoader::SaveLevel(level);
    // Uses the controller that Show fetched, so Show must have run for this level.
    _session->LoadNextLevel();
}

}  // namespace gobble::game
