#pragma once

#include "engine/motion/Tween.h"

namespace gobble::game {

/// The short swell of a counter whose number changed. It runs on real time, so also under a paused level.
inline void FlashScale(Ref<Transform> target, float scale = 1.25f) {
    constexpr float kSeconds = 0.12f;  // each way
    Tween::KillAll(target);
    target->SetLocalScale(1.0f);
    Tween::Scale(target, scale, kSeconds).InRealTime().Repeat(2, LoopMode::PingPong);
}

}  // namespace gobble::game
