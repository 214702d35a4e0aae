/*
 * Passes a component's requests on to the engine: enabling and destruction go to Lifecycle,
 * coroutines and delayed calls to RoutineScheduler. Each start carries a RoutineKind, so that
 * stopping one kind leaves the others running. ContactHooks works the other way and brings
 * contacts from the physics to the hooks of an object's live components.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace gobble {
namespace {

// The parameters are taken by value because they must live in the coroutine's frame until the wait
// is over; a reference could dangle by then.
Routine CallLater(double seconds, Clock clock, Action action) {
    co_await Seconds(seconds, clock);
    if (action) action();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object gets an empty handle, and the routine is dropped without having run.
    if (!_object->IsActiveInHierarchy()) return {};
    // Set before the start, which already runs the routine up to its first wait, so a
    // StopAllRoutines called in there finds the flag.
    _hasRoutines = true;
    return RoutineScheduler::Start(*this, RoutineKind::Attached, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag only saves a needless call to the scheduler. It stays set when routines end by
    // themselves, so true does not prove that one is running.
    if (std::exchange(_hasRoutines, false)) RoutineScheduler::StopAll(*this, RoutineKind::Attached);
}

RoutineHandle Component::StartDetached(Routine routine) {
    return RoutineScheduler::Start(*this, RoutineKind::Detached, std::move(routine));
}

RoutineHandle Component::CallAfter(double seconds, Action action, Clock clock) {
    return RoutineScheduler::Start(*this, RoutineKind::TimedCall, CallLater(seconds, clock, std::move(action)));
}

void Component::CancelCalls() {
    RoutineScheduler::StopAll(*this, RoutineKind::TimedCall);
}

void Component::OnPhysicsStep() {
    Lifecycle::MarkUnused(*this, Lifecycle::Tick::PhysicsStep);
}

void Component::OnFrame() {
    Lifecycle::MarkUnused(*this, Lifecycle::Tick::Frame);
}

void Component::OnLateFrame() {
    Lifecycle::MarkUnused(*this, Lifecycle::Tick::LateFrame);
}

template <class Argument>
void ContactHooks::Send(SceneObject& object, void (Component::*hook)(Argument&), Argument& argument) {
    // The count is fixed before the first hook runs, so a component that a hook appends misses
    // this contact. The list is fetched anew for each index, and _isLive is checked just before
    // the call, since an earlier hook may have disabled a later component.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (component._isLive) Guarded([&] { (component.*hook)(argument); });
    }
}

void ContactHooks::ContactBegin(SceneObject& object, const Contact& contact) {
    Send(object, &Component::OnContactBegin, contact);
}

void ContactHooks::ContactStay(SceneObject& object, const Contact& contact) {
    Send(object, &Component::OnContactStay, contact);
}

void ContactHooks::TriggerEnter(SceneObject& object, Collider& other) {
    Send(object, &Component::OnTriggerEnter, other);
}

void ContactHooks::TriggerStay(SceneObject& object, Collider& other) {
    Send(object, &Component::OnTriggerStay, other);
}

void ContactHooks::TriggerExit(SceneObject& object, Collider& other) {
    Send(object, &Component::OnTriggerExit, other);
}

}  // namespace gobble
