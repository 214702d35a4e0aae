#include "game/meta/timer/TimerController.h"

#include <cmath>

#include "game/level/LevelFlowController.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"

namespace gobble::game {

void TimerController::Initialize() {
    if (!GameConfig().TimerEnabled) return;
    _isEnabled = true;
    _metaLevel = GameManager::Get<MetaLevelController>();
    _levelFlow = GameManager::Get<LevelFlowController>();
    _metaLevel->OnMetaLevelStarted.Subscribe(this, &TimerController::HandleMetaLevelStarted);
    _levelFlow->OnLevelReady.Subscribe(this, [this](int) { ResumeTimer(); });
    _levelFlow->OnLevelOver.Subscribe(this, [this] { _isPlaying = false; });
    _levelFlow->OnLevelPause.Subscribe(this, [this] { _isPlaying = false; });
    _levelFlow->OnLevelResume.Subscribe(this, [this] { ResumeTimer(); });
}

void TimerController::ResumeTimer() {
    // After a time-up restart the countdown waits for the meta level to start again: the level that is left behind
    // resumes for a moment as its popup is hidden, and would run out once more.
    if (_isTimeUp) return;
    // A challenge is played outside the meta levels, against no countdown.
    _isPlaying = !ChallengeDataLoaderWrapper::IsChallengeInPlay();
    _lastTick = DateTime::Now();
}

void TimerController::AddBonusTime(int seconds) {
    _totalTime += static_cast<float>(seconds);
    UpdateTimer();
}

void TimerController::UpdateTimer() {
    if (_totalTime > _elapsedTime) {
        _secondsLeft = static_cast<int>(std::ceil(_totalTime - _elapsedTime));
    } else {
        _secondsLeft = 0;
        OnTimeUp.Raise();
    }
    OnTimerUpdate.Raise(_secondsLeft);
}

float TimerController::TotalTimeFor(int levelIndex) {
    const ScrapeToSnackConfig& config = GameConfig();
    const int levelCount = static_cast<int>(config.Levels.size());
    // Past the end of the list the levels come round again from the loop level; a loop level of 0 or less would
    // reach below the first entry.
    if (levelCount > 0 && levelIndex >= levelCount) {
        levelIndex = std::max(config.LoopLevel - 1, 0) + levelIndex % levelCount;
    }
    const auto metaLevel = static_cast<std::size_t>(levelIndex / MetaLevelController::MetaLevelSize);
    if (metaLevel < config.Timers.size()) return static_cast<float>(config.Timers[metaLevel]);
    return DefaultTotalTime;
}

void TimerController::OnFrame() {
    // A level on its way out counts no time: a time-up raised behind the fade would hold the next level.
    if (!_isPlaying || !_levelFlow->IsInPlay()) return;
    const DateTime now = DateTime::Now();
    const auto passed = static_cast<float>((now - _lastTick).TotalSeconds());
    if (passed < 0) _lastTick = now;  // the clock was set back: count on from here
    if (passed < UpdatePeriod) return;
    _lastTick = now;
    _elapsedTime += passed;
    UpdateTimer();
}

void TimerController::OnPause(bool isPaused) {
    if (!_isEnabled) return;
    if (isPaused) {
        _wasPlaying = std::exchange(_isPlaying, false);
    } else if (_wasPlaying) {
        ResumeTimer();
    }
}

void TimerController::RestartMetaLevelOnTimeUp() {
    _isTimeUp = true;
    _isPlaying = false;
}

void TimerController::HandleMetaLevelStarted(int metaLevelNum, int levelIndex) {
    if (!std::exchange(_isTimeUp, false) && metaLevelNum == _metaLevelNum) return;
    _metaLevelNum = metaLevelNum;
    ResetTimer(levelIndex);
}

void TimerController::ResetTimer(int levelIndex) {
    _totalTime = TotalTimeFor(levelIndex);
    _elapsedTime = 0;
    UpdateTimer();
}

}  // namespace gobble::game
