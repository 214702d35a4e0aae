/*
 * Switches rigid bodies between kinematic, where forces don't move them, and dynamic, on a count
 * of frames, a first contact, a timer or a trigger. The first three act on the body of their own
 * object, the last on the body of whatever enters. All of them do nothing where there is no body.
 */
#include "game/level/BodyStateComponents.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/Delay.h"

namespace gobble::game {

void InitWaiter::OnCreate() {
    const Ref<RigidBody> body = GetComponent<RigidBody>();
    // A body that is kinematic already is left alone, since the release would make it dynamic.
    if (_framesDelay <= 0 || !body || body->IsKinematic()) return;
    body->SetKinematic(true);
    StartDetached(Release(_framesDelay));
}

// Detached, so that it ends with the component and a body whose waiter is gone stays held.
Routine InitWaiter::Release(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetKinematic(false);
}

void SleepOnStart::OnStart() {
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetKinematic(true);
}

void SleepOnStart::OnContactBegin(const Contact& /*contact*/) {
    // The flag goes up on the first contact, so a body that is made kinematic again later isn't
    // released by another touch.
    if (std::exchange(_hasCollision, true)) return;
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetKinematic(false);
}

void DelayToChangeBodyState::OnStart() {
    _rigidbody = GetComponent<RigidBody>();
    StartTimer();
}

void DelayToChangeBodyState::StartTimer() {
    // Two timers at once would toggle a Change body twice and leave it as it was.
    _timer.Stop();
    _timer = Delay::Second(*this, _delay, [this] { ChangeState(); });
}

void DelayToChangeBodyState::ChangeState() {
    if (!_rigidbody) return;
    switch (_bodyState) {
        case BodyState::Change: _rigidbody->SetKinematic(!_rigidbody->IsKinematic()); break;
        case BodyState::ToKinematic: _rigidbody->SetKinematic(true); break;
        case BodyState::ToDynamic: _rigidbody->SetKinematic(false); break;
    }
}

void DelayToChangeBodyState::Pause() {
    _timer.Stop();
}

void DelayToChangeBodyState::Resume() {
    StartTimer();
}

void BodyStateTrigger::OnTriggerEnter(Collider& other) {
    // With _every off and an empty list, no body is changed.
    if (!_every && std::ranges::find(_colliders, Ref<Collider>(other)) == _colliders.end()) return;
    if (const Ref<RigidBody> body = other.Body()) body->SetKinematic(_toKinematic);
}

}  // namespace gobble::game
