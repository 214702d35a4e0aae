/*
 * Records a failed attempt, optionally shows it, and after a real-time wait reloads the level and
 * reports the failure. Show captures the level's controller and number, so the delayed part still
 * refers to the attempt that failed even if the game has moved on. Lock clears Active without
 * cancelling that wait, so a second failure can begin while the first is pending; Reload therefore
 * compares sessions.
 */
#include "game/screens/FailController.h"

#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/level/LevelControlManager.h"
#include "game/screens/AnimWidget.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void FailController::Initialize() {
    ScreenController::Initialize();
    _livesEnabled = GameConfig().LivesEnabled;
    _livesPanel->SetActive(_livesEnabled);
}

void FailController::Show() {
    if (Active) return;
    Active = true;
    _session = LevelControlManager::Get<FairPathsLevelController>();
    // Two counts are kept: this one in memory, which ClearFailsCount resets, and one in the save.
    ++FailCount;
    const int levelNumber = LevelNumberOf(
        SaveBoxLoader::Update([](SaveBox& save) { save.failCount = OneMore(save.failCount); }).displayLevelIndex);

    // Affects the display only; the failure is counted and the reload queued either way.
    if (GameManager::Get<GameSettings>()->ShowTextFail || _tempShowTextFail) {
        _view->Show();
        if (!_livesEnabled) _failAnim->PlayAnim("ShowAnim");
    }
    // In an automatic test the failure stays counted, but no reload or event follows.
    if (GameConfig().AutoTest > 0) return;

    const auto finish = [this, session = _session, levelNumber] {
        Reload(session);
        // Sent whether or not Reload found the level still there.
        velora::Velora::Analytics().TrackEvent(
            velora::LevelFailEvent(LevelContextOf(levelNumber), 0, std::nullopt, std::nullopt));
    };
    CallAfter(_livesEnabled ? _showDurationWithLives : _showDurationWithoutLives, finish, Clock::Real);
}

void FailController::Hide() {
    _view->Hide();
    _tempShowTextFail = false;
    Active = false;
    _showDelay = 0;
}

FailController& FailController::SetData(float showDelay, bool tempShowTextFail) {
    _showDelay = showDelay;
    _tempShowTextFail = tempShowTextFail;
    return *this;
}

// The level that failed may have been replaced during the wait, and its successor must be left alone.
void FailController::Reload(const Ref<FairPathsLevelController>& session) {
    if (session) {
        // Cleared first, so a failure in the reloaded level is not ignored by Show.
        Active = false;
        session->ReloadCurrentScene();
    } else if (session == _session) {
        // The level is gone and no later failure has replaced it, so only the screen needs
        // closing.
        Hide();
    }
}

}  // namespace gobble::game
