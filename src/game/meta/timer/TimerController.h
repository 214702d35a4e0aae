#pragma once

#include "engine/core/DateTime.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

class LevelFlowController;
class MetaLevelController;

/// Counts down each meta level on the wall clock, only while one of its levels is played.
class TimerController final : public BaseGameController {
public:
    static constexpr float UpdatePeriod = 0.1f;  // seconds: the smallest step of the countdown
    static constexpr bool StartTimerOnTouch = false;
    static constexpr int DefaultTotalTime = 180;  // seconds, for a meta level beyond the list

    Event<int> OnTimerUpdate;  // whole seconds left, rounded up
    Event<> OnTimeUp;

    void Initialize() override;

    void ResumeTimer();
    void PauseTimer() { _isPlaying = false; }
    void AddBonusTime(int seconds);
    /// The next start of a meta level loads its countdown afresh, even for the same meta level.
    void RestartMetaLevelOnTimeUp();
    void UpdateTimer();

    int SecondsLeft() const { return _secondsLeft; }
    /// The seconds of a meta level whose first level has this display index.
    static float TotalTimeFor(int levelIndex);

private:
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void HandleMetaLevelStarted(int metaLevelNum, int levelIndex);
    void ResetTimer(int levelIndex);

    float _totalTime = 0;    // seconds
    float _elapsedTime = 0;  // seconds
    int _secondsLeft = 0;
    Ref<MetaLevelController> _metaLevel;
    Ref<LevelFlowController> _levelFlow;
    bool _isEnabled = false;
    bool _isPlaying = false;
    bool _wasPlaying = false;
    DateTime _lastTick;
    int _metaLevelNum = -1;
    bool _isTimeUp = false;

    SCENE_FIELDS(TimerController)
};

}  // namespace gobble::game
