#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Calls back later, through a routine of the owner: deactivating its object or stopping its routines cancels the call.
class Delay {
public:
    using CallBack = Action;

    static RoutineHandle Second(Component& owner, float delaySecond, CallBack callBack, bool unscaledTime = false);
    /// Counts physics steps, and calls back at once for 0. On unscaled time a frame is a sixtieth of a second.
    static RoutineHandle Frames(Component& owner, int delayFrames, CallBack callBack, bool unscaledTime = false);
};

}  // namespace gobble::game
