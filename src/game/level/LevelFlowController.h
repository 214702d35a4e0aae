#pragma once

#include <vector>

#include "game/shell/Controllers.h"

namespace gobble::game {

enum class LevelState { None = -1, Ready, Play, Pause, Over, Complete, Replay, Fail };
ENUM_NAMES(LevelState, None, Ready, Play, Pause, Over, Complete, Replay, Fail)

/// Tells the level flow that its level is ready. The controllers after it are activated in a level that is in play.
class LevelStartController final : public Component, public ILevelController {
public:
    static inline Event<> OnLevelReady;

    void Initialize() override {}
    void Activate() override { OnLevelReady.Raise(); }
    void Deactivate() override {}

private:
    SCENE_FIELDS(LevelStartController)
};

/// The one place where a level is started, paused, won, failed or restarted. A call in the wrong state does nothing.
class LevelFlowController final : public BaseGameController {
public:
    Event<int> OnLevelReady;  // with the display index
    Event<> OnLevelOver;
    Event<> OnLevelComplete;
    Event<> OnLevelPause;
    Event<> OnLevelResume;
    Event<> OnLevelDeactivate;  // this play of the level ends, after a failure or at a restart
    Event<> OnLevelReplay;      // after a failure only

    game::LevelState LevelState() const { return _state; }
    /// Played, and not yet left for another level or a reload of this one.
    bool IsInPlay() const { return !_isAbandoned && _state == LevelState::Play; }

    void Initialize() override;

    /// Stops game time.
    void PauseLevel();
    /// Goes back to the state that the pause interrupted, unless the level is held.
    void ResumeLevel();

    /// Pauses the level and keeps fingers off the sand until every holder has let go. It is for a screen on top of
    /// which others may pause and resume, and takes care of the time scale, the timer and the looping sounds.
    void HoldLevel(const Component& holder);
    /// Does nothing for one that does not hold the level.
    void ReleaseLevel(const Component& holder);
    /// Until the level is opened to the player, as until every holder has let go, fingers stay off the sand: one
    /// that comes down before erases nothing, even once it moves.
    void SetOpenToPlayer(bool isOpen);

    /// The level is won, but its celebration comes before CompleteLevel.
    void LevelIsOver();
    void CompleteLevel();
    void FailLevel();
    void RestartLevel();
    /// The level is on its way out: nothing that still happens in it wins or fails it.
    void AbandonLevel();

private:
    void HandleLevelReady();
    void HandleCharacterDied() { FailLevel(); }

    void UpdateTouchGate() const;
    bool IsUndecided() const { return IsInPlay() || (!_isAbandoned && _state == LevelState::Over); }
    Routine ReplayLevel();

    float _replayDelay = 1.5f;  // game seconds from a failure to the fail screen

    game::LevelState _state = LevelState::Ready;
    game::LevelState _stateBeforePause = LevelState::Ready;
    float _timeScale = 1;  // before the pause
    int _levelNum = 0;
    bool _isAbandoned = false;
    bool _isOpenToPlayer = true;
    std::vector<Ref<const Component>> _holders;

    SCENE_FIELDS(LevelFlowController, _replayDelay)
};

}  // namespace gobble::game
