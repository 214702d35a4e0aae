/*
 * Shows the countdown as minutes and seconds and switches its look as TimerController reports the
 * time left.
 */
#include "game/meta/timer/MetaTimerWidget.h"

#include <fmt/format.h>

#include "engine/motion/TweenAnimation.h"
#include "game/meta/timer/TimerController.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"

namespace gobble::game {

void MetaTimerWidget::SwitchToState(MetaTimerState state) {
    // Updates arrive repeatedly, so an unchanged state must not restart the alarm animations. The
    // initial None lets the first call through.
    if (std::exchange(_state, state) == state) return;
    _timerState->SwitchTo(state);
    for (const Ref<TweenAnimation>& animation : _alarmAnimations) {
        if (!animation) continue;
        if (state == MetaTimerState::Alarm) {
            animation->Restart();
        } else {
            animation->Rewind();
        }
    }
}

void MetaTimerWidget::OnStart() {
    // The configured duration replaces the one set in the scene.
    SetAlarmDuration(GameConfig().AlarmDuration);
    SwitchToState(MetaTimerState::Normal);
    _timer = GameManager::Get<TimerController>();
    if (!_timer) return;
    _timer->OnTimerUpdate.Subscribe(this, &MetaTimerWidget::OnTimerUpdate);
    // Fills the text at once instead of waiting for the next update.
    OnTimerUpdate(_timer->SecondsLeft());
}

void MetaTimerWidget::OnTimerUpdate(int secondsLeft) {
    // 125 seconds read as 02:05.
    _timerText->text = fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
    SwitchToState(secondsLeft <= _alarmDuration ? MetaTimerState::Alarm : MetaTimerState::Normal);
}

}  // namespace gobble::game
