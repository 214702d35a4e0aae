#pragma once

#include "engine/ui/Text.h"

namespace gobble::game {

/// Counts minutes and seconds down on real time, and calls back once at the end.
class CountdownTimer final : public Component {
public:
    Ref<Text> TimerText;

    void Play(float totalTime);
    /// Also forgets the callback.
    void Stop();
    CountdownTimer& OnTimerOver(Action callback);
    float GetSecondLeft() const { return _timeLeft; }
    bool IsRunning() const { return _activate; }

private:
    void OnFrame() override;

    Action _callBackOver;
    float _timeLeft = 0;  // seconds
    bool _activate = false;

    SCENE_FIELDS(CountdownTimer, TimerText)
};

}  // namespace gobble::game
