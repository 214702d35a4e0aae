#pragma once

#include "engine/core/DateTime.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

class LevelFlowController;

/// Counts the lives that failures cost and brings them back on the wall clock once they have run out.
class LivesController final : public BaseGameController {
public:
    static constexpr int LivesTotal = 5;

    Event<int, int, bool> OnLivesUpdated;  // left, total, whether this is the first count of the run
    Event<int, int> OnLifeLost;            // left, total
    Event<int, int, bool> OnLifeRestored;  // left, total, whether the countdown brought it
    Event<int> OnRestoreTimerStarted;      // seconds left
    Event<int> OnRestoreTimerTick;         // seconds left
    Event<int, int> OnLevelReady;          // left, total

    /// -1 until the stored lives have been read in this run.
    int LivesLeft = -1;

    void Activate() override;

    /// -1 without a countdown; otherwise the whole seconds to its end, plus one.
    int GetRestoreTimeLeft() const;
    /// Brings every missing life back, one after another. Only while a countdown runs.
    void RestoreAllLives();
    void StopLifeRestore() { _isLivesRestoring = false; }

private:
    void OnFrame() override;

    Routine HandleLevelReady();
    void Configure();
    Routine LoseLife();
    void StartRestore(DateTime start);
    void Tick();
    void RestoreLife(bool byTimer);
    Routine RestoreAll();
    void SaveState() const;

    float _gainLifeDelay = 0.25f;   // real seconds between the lives of a refill
    float _levelReadyDelay = 0.5f;  // real seconds

    Ref<LevelFlowController> _levelFlow;
    TimeSpan _lifeRestoreDuration;
    bool _isLivesRestoring = false;
    DateTime _restoreStartTime;
    DateTime _restoreCompleteTime;
    DateTime _lastTick;
    bool _isConfigured = false;
    bool _isEnabled = false;

    SCENE_FIELDS(LivesController, _gainLifeDelay, _levelReadyDelay)
};

}  // namespace gobble::game
