/*
 * Draws the state of LivesController as a row of hearts, a number beside a heart, and a countdown.
 * Each of the three widgets looks the controller up in OnStart, does nothing further without one,
 * and subscribes to its events. It then reads the current state once, because the controller may
 * have raised its first events before the widget started.
 */
#include "game/meta/lives/LivesWidgets.h"

#include <fmt/format.h>

#include "game/meta/lives/LivesController.h"
#include "game/shell/GameManager.h"

namespace gobble::game {

void HeartWidget::SetActive(bool isActive) {
    _heartImage->GetObject().SetActive(isActive);
    // Filling a heart goes through RestoreLife, so laying out the row also plays the restore
    // animation where it is enabled.
    if (isActive) RestoreLife();
}

void HeartWidget::LoseLife() {
    _heartImage->GetObject().SetActive(true);
    PlayAnim("LoseLifeAnim");
}

void HeartWidget::RestoreLife() {
    _heartImage->GetObject().SetActive(true);
    if (_restoreAnimEnabled) {
        PlayAnim("RestoreLifeAnim");
    } else {
        _heartImage->color = kWhite;
    }
}

void LivesPanel::OnStart() {
    _lives = GameManager::Get<LivesController>();
    if (!_lives) return;
    _lives->OnLivesUpdated.Subscribe(this, [this](int left, int, bool isInit) {
        // Only the first count of the run lays out the whole row; later changes animate a single
        // heart through the two events below.
        if (isInit) Layout(left);
    });
    _lives->OnLifeLost.Subscribe(this, [this](int left, int) {
        // `left` is the count after the loss, so it is also the index of the lost heart: going
        // from 4 to 3 breaks _heartWidgets[3], the fourth.
        if (left >= 0 && left < static_cast<int>(_heartWidgets.size())) _heartWidgets[left]->LoseLife();
    });
    _lives->OnLifeRestored.Subscribe(this, [this](int left, int, bool) {
        // Here the count already includes the new life, so its heart is one lower: going from 3 to
        // 4 restores _heartWidgets[3].
        if (left >= 1 && left <= static_cast<int>(_heartWidgets.size())) _heartWidgets[left - 1]->RestoreLife();
    });
    if (_lives->LivesLeft >= 0) Layout(_lives->LivesLeft);
}

void LivesPanel::Layout(int livesLeft) {
    for (int i = 0; i < static_cast<int>(_heartWidgets.size()); ++i) _heartWidgets[i]->SetActive(i < livesLeft);
}

void LivesInfoWidget::ShowNoLivesLeft() {
    _heartWidget->GetObject().SetActive(false);
}

void LivesInfoWidget::OnStart() {
    _lives = GameManager::Get<LivesController>();
    if (!_lives) return;
    _lives->OnLivesUpdated.Subscribe(this,
                                     [this](int left, int, bool) { _livesLeftText->text = fmt::format("{}", left); });
    _lives->OnLifeRestored.Subscribe(this, [this](int, int, bool) {
        _heartWidget->GetObject().SetActive(true);
        _heartWidget->RestoreLife();
    });
    if (_lives->LivesLeft >= 0) _livesLeftText->text = fmt::format("{}", _lives->LivesLeft);
}

void LifeRestoreTimerWidget::OnStart() {
    _lives = GameManager::Get<LivesController>();
    if (!_lives) return;
    _lives->OnRestoreTimerStarted.Subscribe(this, &LifeRestoreTimerWidget::Show);
    _lives->OnRestoreTimerTick.Subscribe(this, &LifeRestoreTimerWidget::Tick);
    _lives->OnLifeRestored.Subscribe(this, [this](int left, int total, bool) {
        if (left >= total) _timerText->GetObject().SetActive(false);
    });
    // The text is hidden before the check for a running countdown, since the opposite order would
    // hide a timer just shown.
    _timerText->GetObject().SetActive(false);
    if (const int secondsLeft = _lives->GetRestoreTimeLeft(); secondsLeft >= 0) Show(secondsLeft);
}

void LifeRestoreTimerWidget::Show(int secondsLeft) {
    _timerText->GetObject().SetActive(true);
    Tick(secondsLeft);
}

void LifeRestoreTimerWidget::Tick(int secondsLeft) {
    secondsLeft = std::max(secondsLeft, 0);
    // Minutes are not split into hours: 125 seconds give 02:05 and 3600 give 60:00.
    _timerText->text = fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

}  // namespace gobble::game
