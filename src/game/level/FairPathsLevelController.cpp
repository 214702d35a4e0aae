/*
 * Takes a level from its scene's start to its leaving. Initialize keeps the level closed to the
 * player and reports its start; Activate begins a chain of delays that brings up the banner,
 * cursor and music, then the HUD, and opens the level last. _isOver stops a late end of that
 * chain, and _isLeaving stops the keys and a second reload. The ways out call BeginLeaving before
 * they hand over to LevelChange.
 */
#include "game/level/FairPathsLevelController.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelChange.h"
#include "game/level/LevelContexts.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/sand/IFingerEraser.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/FailController.h"
#include "game/screens/InGameController.h"
#include "game/screens/LobbyController.h"
#include "game/screens/MouseCursorController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void FairPathsLevelController::Initialize() {
    GameManager::Get<LevelFlowController>()->SetOpenToPlayer(false);
    Time::SetScale(GameManager::Get<GameSettings>()->TimeScale);
    // Set before the event, whose context is made from it.
    CurrentLevelNumber = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
    velora::Velora::Analytics().TrackEvent(velora::LevelStartEvent(LevelContextOf(CurrentLevelNumber)));
}

void FairPathsLevelController::Activate() {
    // By the next frame the manager has activated the controllers that come after this one too.
    Delay::Frames(*this, 1, [this] { SetTheScene(); });
}

void FairPathsLevelController::LoadNextLevel() {
    // The new index is saved before the change begins, and the load uses the record that Update
    // returns, so the two agree.
    const SaveBox save = SaveBoxLoader::Update(
        [](SaveBox& record) { record.displayLevelIndex = NextLevelIndex(record.displayLevelIndex); });
    UnloadCurrentLevelAndLoadNew(save.displayLevelIndex);
}

void FairPathsLevelController::UnloadCurrentLevelAndLoadNew(int displayIndex) {
    BeginLeaving();
    LevelChange::ToLevel(displayIndex);
}

void FairPathsLevelController::ReloadCurrentScene() {
    if (_isLeaving) return;
    BeginLeaving();
    // By name and not by the saved index, which a win has already moved on to the next level.
    LevelChange::ToScene(GetObject().GetScene().Name());
}

void FairPathsLevelController::OnFrame() {
    if (_isLeaving) return;
    // One key counts in a frame: R goes before W, and W before F.
    if (Input::WasKeyPressed(Key::R)) {
        ReloadCurrentScene();
    } else if (Input::WasKeyPressed(Key::W)) {
        GameManager::Get<LevelFlowController>()->CompleteLevel();
    } else if (Input::WasKeyPressed(Key::F) && GameManager::Get<LevelFlowController>()->IsInPlay()) {
        // Only the screen of a failure, and the reload that it leads to: the level is not failed, and no life is lost.
        // A level that is won, failed or paused already has a screen of its own.
        UIManager::Get<FailController>()->SetData(0, /*tempShowTextFail=*/true).Show();
    }
}

void FairPathsLevelController::SetTheScene() {
    constexpr float kLobbyDelay = 0.5f;
    GameManager::Get<AdWrapper>()->ShowBanner();
    UIManager::Get<MouseCursorController>()->Show(GameManager::Get<GameSettings>()->ShowCustomMouseCursor);
    if (!GameConfig().MusicOffOnStart) GameManager::Get<MusicController>()->Play("GameMusic_1");
    Delay::Second(*this, kLobbyDelay, [this] { OpenLobby(); });
}

void FairPathsLevelController::OpenLobby() const {
    if (_isOver) return;  // the HUD would come up over the win screen, or outlive the level
    LobbyController& lobby = *UIManager::Get<LobbyController>();
    lobby.Show();
    lobby.ShowHideLevelInfo(/*isShow=*/true, /*isInGame=*/true);
    lobby.StartLevel(LobbyController::kCaptionSeconds);
    GameManager::Get<LevelFlowController>()->SetOpenToPlayer(true);
}

// Raises both flags first. If R is pressed 0.2 s into the wait for the lobby, the pending
// OpenLobby finds _isOver set and doesn't bring the HUD back over the fade.
void FairPathsLevelController::BeginLeaving() {
    _isOver = true;
    _isLeaving = true;
    UIManager::Get<LobbyController>()->Hide();
    UIManager::Get<InGameController>()->Hide();
    UIManager::Get<DebriefingController>()->Lock();
    UIManager::Get<FailController>()->Lock();
    // Not every level need have a finger eraser, hence the check.
    if (const auto finger = LevelControlManager::Get<IFingerEraser>()) finger->Deactivate();
}

}  // namespace gobble::game
