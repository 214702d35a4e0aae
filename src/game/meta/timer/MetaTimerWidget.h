#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/screens/StateSwitcher.h"

namespace gobble {
class TweenAnimation;
}

namespace gobble::game {

class TimerController;

enum class MetaTimerState { None = -1, Normal, Alarm };
ENUM_NAMES(MetaTimerState, None, Normal, Alarm)

/// The time left for the meta level. It turns to its alarm look for the last seconds.
class MetaTimerWidget final : public Component {
public:
    void SetAlarmDuration(int seconds) { _alarmDuration = seconds; }
    void SwitchToState(MetaTimerState state);

private:
    void OnStart() override;
    void OnTimerUpdate(int secondsLeft);

    Ref<StateSwitcher> _timerState;
    Ref<Text> _timerText;
    std::vector<Ref<TweenAnimation>> _alarmAnimations;
    Ref<TimerController> _timer;
    MetaTimerState _state = MetaTimerState::None;
    int _alarmDuration = 10;  // seconds

    SCENE_FIELDS(MetaTimerWidget, _timerState, _timerText, _alarmAnimations, _alarmDuration)
};

}  // namespace gobble::game
