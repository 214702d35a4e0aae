/*
 * Tracks the player's lives, their loss on replay and their return by countdown or all at once.
 * Activate subscribes to the level flow, and the first level event, ready or replay, loads the
 * saved state through Configure. OnFrame ticks about once a second, and Tick either announces the
 * time left or hands an elapsed countdown to RestoreLife. A new countdown begins at 0 lives and
 * then renews itself until LivesTotal is reached.
 */
#include "game/meta/lives/LivesController.h"

#include <algorithm>
#include <limits>

#include "game/level/LevelFlowController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kLoseLifeDelay = 0.25f;  // real seconds before a lost life shows
const TimeSpan kTickPeriod = TimeSpan::FromSeconds(1);

}  // namespace

void LivesController::Activate() {
    if (!GameConfig().LivesEnabled) return;
    _isEnabled = true;
    _lifeRestoreDuration = TimeSpan::FromMinutes(GameConfig().LifeRestoreDuration);
    _levelFlow = GameManager::Get<LevelFlowController>();
    _levelFlow->OnLevelReplay.Subscribe(this, [this] { StartDetached(LoseLife()); });
    _levelFlow->OnLevelReady.Subscribe(this, [this](int) { StartDetached(HandleLevelReady()); });
}

int LivesController::GetRestoreTimeLeft() const {
    if (!_isLivesRestoring) return -1;
    // A countdown from a start that could not be read ended some two thousand years ago, further than an int counts.
    constexpr double kFewest = std::numeric_limits<int>::min();
    // One less than the largest int leaves room for the + 1 below.
    constexpr double kMost = std::numeric_limits<int>::max() - 1;
    const double seconds = std::clamp((_restoreCompleteTime - DateTime::Now()).TotalSeconds(), kFewest, kMost);
    // A started second counts as whole: 59.4 seconds left give 60, while a countdown that ended 10
    // seconds ago gives -9.
    return static_cast<int>(seconds) + 1;
}

void LivesController::RestoreAllLives() {
    if (_isLivesRestoring) StartDetached(RestoreAll());
}

void LivesController::OnFrame() {
    if (!_isEnabled) return;
    const DateTime now = DateTime::Now();
    // A clock set back also ticks, or the lives would wait for it to catch up.
    if (now - _lastTick < kTickPeriod && now >= _lastTick) return;
    _lastTick = now;
    Tick();
}

Routine LivesController::HandleLevelReady() {
    co_await RealSeconds(_levelReadyDelay);
    if (!_isConfigured) Configure();
    OnLevelReady.Raise(LivesLeft, LivesTotal);
}

void LivesController::Configure() {
    _isConfigured = true;
    const SaveBox save = SaveBoxLoader::Load();
    // A negative stored value means a full set; with a total of 5, a stored 7 is cut to 5.
    LivesLeft = save.LivesLeft < 0 ? LivesTotal : std::min(save.LivesLeft, LivesTotal);
    if (save.IsLivesRestoring && LivesLeft < LivesTotal) {
        const DateTime start = StoredMoment("start of the lives' countdown", save.LifeRestoreStartTime);
        StartRestore(start);
        _lastTick = DateTime::Now();
        // Brings back an overdue life at once instead of a period later.
        Tick();
    } else if (LivesLeft == 0) {
        // Nothing would ever bring the lives back.
        StartRestore(DateTime::Now());
        SaveState();
    }
    OnLivesUpdated.Raise(LivesLeft, LivesTotal, true);
}

Routine LivesController::LoseLife() {
    if (!_isConfigured) Configure();
    // Lowered before the wait, so that whatever reads LivesLeft meanwhile sees the loss; the
    // events and the save follow.
    LivesLeft = std::max(LivesLeft - 1, 0);
    co_await RealSeconds(kLoseLifeDelay);
    OnLifeLost.Raise(LivesLeft, LivesTotal);
    OnLivesUpdated.Raise(LivesLeft, LivesTotal, false);
    // A countdown already under way keeps its start, so losing another life does not prolong it.
    if (LivesLeft <= 0) StartRestore(_isLivesRestoring ? _restoreStartTime : DateTime::Now());
    SaveState();
}

void LivesController::StartRestore(DateTime start) {
    _isLivesRestoring = true;
    _restoreStartTime = start;
    _restoreCompleteTime = start + _lifeRestoreDuration;
    if (const int secondsLeft = GetRestoreTimeLeft(); secondsLeft >= 0) OnRestoreTimerStarted.Raise(secondsLeft);
}

void LivesController::Tick() {
    if (!_isLivesRestoring) return;
    // Credits one life per tick: with 10 minutes a life and 25 minutes away, two ticks bring two
    // lives and the third has 5 minutes to go.
    if (DateTime::Now() > _restoreCompleteTime) return RestoreLife(true);
    OnRestoreTimerTick.Raise(GetRestoreTimeLeft());
}

void LivesController::RestoreLife(bool byTimer) {
    LivesLeft = std::min(LivesLeft + 1, LivesTotal);
    OnLifeRestored.Raise(LivesLeft, LivesTotal, byTimer);
    OnLivesUpdated.Raise(LivesLeft, LivesTotal, false);
    if (LivesLeft >= LivesTotal) {
        _isLivesRestoring = false;
    } else if (byTimer) {
        // Continues from the end of the last countdown, not from now, so the excess time counts
        // towards the next life.
        StartRestore(_restoreCompleteTime);
    }
    if (byTimer) GameManager::Get<SoundController>()->Play("GetPopupReward");
    SaveState();
}

Routine LivesController::RestoreAll() {
    GameManager::Get<SoundController>()->Play("FreeRefill");
    // RestoreLife clears the flag at LivesTotal, which ends the loop.
    while (_isLivesRestoring) {
        RestoreLife(false);
        co_await RealSeconds(_gainLifeDelay);
    }
    SaveState();
    OnLivesUpdated.Raise(LivesLeft, LivesTotal, false);
}

void LivesController::SaveState() const {
    SaveBoxLoader::Update([this](SaveBox& save) {
        save.LivesLeft = LivesLeft;
        save.IsLivesRestoring = _isLivesRestoring;
        save.LifeRestoreStartTime = _restoreStartTime.ToRoundTripText();
    });
}

}  // namespace gobble::game
