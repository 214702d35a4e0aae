/*
 * Starts a routine on the owner that waits a given number of times and then calls back.
 */
#include "game/shell/Delay.h"

namespace gobble::game {
namespace {

constexpr float kFramesPerSecond = 60;

Routine CallAfter(Wait wait, int times, Delay::CallBack callBack) {
    // For 0 or a negative count the loop is skipped and the call comes without a wait.
    for (int i = 0; i < times; ++i) co_await wait;
    if (callBack) callBack();
}

}  // namespace

RoutineHandle Delay::Second(Component& owner, float delaySecond, CallBack callBack, bool unscaledTime) {
    const Wait wait = Seconds(delaySecond, unscaledTime ? Clock::Real : Clock::Game);
    return owner.StartRoutine(CallAfter(wait, 1, std::move(callBack)));
}

RoutineHandle Delay::Frames(Component& owner, int delayFrames, CallBack callBack, bool unscaledTime) {
    // Here 30 frames become a single wait of 0.5 real seconds.
    if (unscaledTime)
        return Second(owner, static_cast<float>(delayFrames) / kFramesPerSecond, std::move(callBack), true);
    return owner.StartRoutine(CallAfter(NextPhysicsStep(), delayFrames, std::move(callBack)));
}

}  // namespace gobble::game
