/*
 * Keeps the state of the level being played and raises events as it changes. The signal of
 * LevelStartController puts it in Play; from there a win passes through Over to Complete, a
 * failure leads to the fail screen after a delay, and a restart reloads the scene. Requests to
 * win, fail or restart check the state first, so the first final outcome stands and late calls
 * fall away. A pause swaps the state out and back, and holders keep the level paused and the touch
 * gate shut.
 */
#include "game/level/LevelFlowController.h"

#include "game/characters/CharacterController.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelCompleteController.h"
#include "game/level/LevelControlManager.h"
#include "game/sand/TouchUtility.h"
#include "game/screens/FailController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/GameManager.h"
#include "game/shell/HapticHelper.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"
#include "game/solution/SolutionController.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void LevelFlowController::Initialize() {
    LevelStartController::OnLevelReady.Subscribe(this, &LevelFlowController::HandleLevelReady);
    CharacterController::OnCharacterDied.Subscribe(this, &LevelFlowController::HandleCharacterDied);
}

void LevelFlowController::PauseLevel() {
    // A second pause would save Pause as the state to return to and 0 as the time scale, and
    // resuming could not bring the level back.
    if (_state == LevelState::Pause) return;
    _stateBeforePause = std::exchange(_state, LevelState::Pause);
    _timeScale = Time::Scale();
    Time::SetScale(0);
    OnLevelPause.Raise();
}

void LevelFlowController::ResumeLevel() {
    if (_state != LevelState::Pause || !_holders.empty()) return;
    _state = _stateBeforePause;
    Time::SetScale(_timeScale);
    OnLevelResume.Raise();
}

void LevelFlowController::HoldLevel(const Component& holder) {
    _holders.emplace_back(holder);
    UpdateTouchGate();
    PauseLevel();
}

void LevelFlowController::ReleaseLevel(const Component& holder) {
    // Drops every entry of the holder at once, so one release undoes repeated holds by the same
    // component. With holders A and B, releasing A changes nothing yet; releasing B updates the
    // gate and resumes.
    if (std::erase(_holders, &holder) == 0 || !_holders.empty()) return;
    UpdateTouchGate();
    ResumeLevel();
}

void LevelFlowController::SetOpenToPlayer(bool isOpen) {
    _isOpenToPlayer = isOpen;
    UpdateTouchGate();
}

void LevelFlowController::UpdateTouchGate() const {
    TouchUtility::Enabled = _isOpenToPlayer && _holders.empty();
}

void LevelFlowController::LevelIsOver() {
    if (!IsInPlay()) return;
    _state = LevelState::Over;
    OnLevelOver.Raise();
}

void LevelFlowController::CompleteLevel() {
    if (!IsUndecided()) return;
    _state = LevelState::Complete;
    OnLevelComplete.Raise();
    GameManager::Get<LevelCompleteController>()->CompleteLevel();
}

void LevelFlowController::FailLevel() {
    // Over is accepted too: a character that dies during the celebration still turns the win into
    // a failure, and OnLevelOver is then raised a second time.
    if (!IsUndecided()) return;
    _state = LevelState::Fail;
    OnLevelOver.Raise();
    HapticHelper::PlayPreset(HapticPreset::HeavyImpact);
    StartRoutine([this]() -> Routine {
        co_await ReplayLevel();
        UIManager::Get<FailController>()->Show();
    });
}

void LevelFlowController::RestartLevel() {
    if (!IsInPlay()) return;
    // Leaving Play before the events are raised makes a restart, win or failure requested by a
    // listener do nothing.
    _state = LevelState::Replay;
    OnLevelOver.Raise();
    OnLevelDeactivate.Raise();

    velora::Velora::Analytics().TrackEvent(velora::LevelRestartEvent(_levelNum));
    SaveBoxLoader::Update([](SaveBox& save) { save.resetCount = OneMore(save.resetCount); });
    SolutionController::NeedShowSolution = false;
    GameManager::Get<AdWrapper>()->ShowInterstitial(InterPlace::LevelRestart, nullptr);
    LevelControlManager::Get<FairPathsLevelController>()->ReloadCurrentScene();
}

void LevelFlowController::AbandonLevel() {
    _isAbandoned = true;
    StopAllRoutines();  // the fail screen of this level would come up over the next one
}

void LevelFlowController::HandleLevelReady() {
    StopAllRoutines();
    _isAbandoned = false;
    // Set before the event, so that listeners find the level in play. Holders and the open flag
    // are kept from the level before.
    _state = LevelState::Play;
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    _levelNum = LevelNumberOf(index);
    OnLevelReady.Raise(index);
}

Routine LevelFlowController::ReplayLevel() {
    co_await Seconds(_replayDelay);
    OnLevelDeactivate.Raise();
    OnLevelReplay.Raise();
    HapticHelper::PlayPreset(HapticPreset::HeavyImpact);
}

}  // namespace gobble::game
