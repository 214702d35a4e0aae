#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// One coin of a burst: it springs out around its start, pauses, and flies to its target, all in real time.
class FlyingCoinCanvas final : public Component {
public:
    enum class State { Delay, Spawn, Wait, Fly, Finish };

    /// Raised by each coin as it arrives.
    static inline Event<> STATIC_EVENT_FINISH;

    Vec2 randomScale{0.5f, 1.0f};
    float spawnAngle = 360;           // degrees, from 0
    Vec2 spawnDistance{5.0f, 20.0f};  // tenths of the screen's height
    bool IsFree = true;               // a new coin waits inactive in its pool
    State CurrentState = State::Delay;
    State PrevState = State::Delay;

    void Spawn(Vec3 position, Vec3 target);
    /// Hides it and gives it back to the pool.
    void Free();

private:
    void SetState(State state);
    /// An arrived coin leaves the entity registry and goes back to the pool.
    void Finish();

    Vec3 _targetPlace{0.0f};
    Vec3 _initialPos{0.0f};
    Vec3 _waitPlace{0.0f};

    SCENE_FIELDS(FlyingCoinCanvas, randomScale, spawnAngle, spawnDistance)
};

}  // namespace gobble::game
