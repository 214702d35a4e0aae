#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace gobble {
class RigidBody;
}

namespace gobble::game {

/// Holds its body still for the first frames, so that what it lies on is there first.
class InitWaiter final : public Component {
private:
    void OnCreate() override;
    Routine Release(int frames);

    int _framesDelay = 2;

    SCENE_FIELDS(InitWaiter, _framesDelay)
};

/// Holds its body still until something first touches it.
class SleepOnStart final : public Component {
private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

    bool _hasCollision = false;

    SCENE_FIELDS(SleepOnStart)
};

/// Holds or lets go of its body after a while. The guided solution may pause it, and a resume waits the whole delay
/// again.
class DelayToChangeBodyState final : public Component {
public:
    enum class BodyState { Change, ToKinematic, ToDynamic };

    void Pause();
    void Resume();

private:
    void OnStart() override;
    void StartTimer();
    void ChangeState();

    float _delay = 0.5f;  // seconds of game time
    BodyState _bodyState = BodyState::Change;
    Ref<RigidBody> _rigidbody;
    RoutineHandle _timer;

    SCENE_FIELDS(DelayToChangeBodyState, _delay, _bodyState)
};
ENUM_NAMES(DelayToChangeBodyState::BodyState, Change, ToKinematic, ToDynamic)

/// Holds, or lets go of, the bodies that enter its trigger: all of them, or those of the listed colliders.
class BodyStateTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Collider>> _colliders;
    bool _every = false;
    bool _toKinematic = true;

    SCENE_FIELDS(BodyStateTrigger, _colliders, _every, _toKinematic)
};

}  // namespace gobble::game
