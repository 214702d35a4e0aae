/*
 * Runs coroutines across frames on behalf of components. `Start` runs a routine at once up to its
 * first `Wait`, which records when to go on; `Resume` then advances those that are due at its
 * point of the frame. A chain of nested routines shares one `RoutineState`, whose `innermost`
 * handle is the one to resume. Stopping only sets a flag, and the coroutine's memory is released
 * later, so a routine can stop itself while it runs.
 */
#include "engine/scene/RoutineScheduler.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace gobble {
namespace {

// For example, 0.1f widens to about 0.1000000015, slightly after the moment meant.
constexpr double kDueTolerance = 1e-6;  // a wait given as a float must not run one frame over

using States = std::vector<std::shared_ptr<RoutineState>>;

States waiting;
States running;  // a stack: one routine may start another

bool IsAlive(const RoutineState& state) {
    return !state.isOver && state.owner;
}

bool IsDue(const RoutineState& state, ResumePoint point) {
    if (state.point != point) return false;
    if (point == ResumePoint::Frame && state.frameOfWait == Time::FrameCount()) return false;
    // Strictly later, so a wait begun within the step at 0.04 is not over at the end of that step
    // but at 0.06. A wait begun outside a step has a due time of -1 and ends with the next one.
    if (point == ResumePoint::PhysicsStep) return Time::Now() > state.dueTime + kDueTolerance;
    return Time::Now(state.clock) >= state.dueTime - kDueTolerance;
}

}  // namespace

// Nothing is resumed here: control returns to `Advance`, whose loop picks up the new innermost
// routine.
void Routine::await_suspend(Handle caller) const {
    _handle.promise().caller = caller;
    _handle.promise().state = caller.promise().state;
    _handle.promise().state->innermost = _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineState& state = *routine.promise().state;
    state.isWaiting = true;
    state.point = _point;
    state.clock = _clock;
    state.frameOfWait = Time::FrameCount();
    if (_point == ResumePoint::PhysicsStep) {
        state.dueTime = Time::IsInPhysicsStep() ? Time::Now() : -1;
    } else {
        state.dueTime = Time::Now(_clock) + _seconds;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && IsAlive(*state);
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->isOver = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, RoutineKind kind, Routine routine) {
    if (!routine._handle) return {};
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->kind = kind;
    // The handle must be copied before the move below empties `routine`.
    state->innermost = routine._handle;
    state->innermost.promise().state = state.get();
    state->outermost = std::move(routine);
    Advance(state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Component& owner, RoutineKind kind) {
    for (const States* states : {&waiting, &running}) {
        for (const auto& state : *states) {
            // `Resume` leaves null entries in `waiting` while it advances routines, hence the
            // test; the routine being advanced is found in `running`.
            if (state && state->kind == kind && state->owner == &owner) state->isOver = true;
        }
    }
}

void RoutineScheduler::Resume(ResumePoint point) {
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        // Taken out of the list before it runs, because the routine may start others and move the
        // list's storage. If it waits again it is appended beyond `count` and not looked at in
        // this pass.
        if (IsAlive(*waiting[i]) && IsDue(*waiting[i], point)) Advance(std::exchange(waiting[i], nullptr));
    }
    DropFinished();
}

void RoutineScheduler::DropFinished() {
    // Set aside first: the destructors of a routine's locals may start or stop routines.
    States finished;
    for (auto& state : waiting) {
        if (state && !IsAlive(*state)) finished.push_back(std::move(state));
    }
    std::erase(waiting, nullptr);
}

void RoutineScheduler::Advance(const std::shared_ptr<RoutineState>& state) {
    running.push_back(state);
    state->isWaiting = false;
    while (IsAlive(*state) && !state->isWaiting) {
        const Routine::Handle current = state->innermost;
        current.resume();
        // Not done means that it either reached a `Wait`, which ends the loop, or awaited another
        // routine, which is now the innermost.
        if (!current.done()) continue;
        // If A awaits B and B ends, A goes on at once, in the same call, and receives B's
        // exception if there was one. An outermost routine has no caller, so its failure is
        // rethrown inside `Guarded`.
        state->innermost = current.promise().caller;
        if (state->innermost) continue;
        state->isOver = true;
        Guarded([&] { state->outermost.await_resume(); });
    }
    running.pop_back();
    if (IsAlive(*state)) waiting.push_back(state);
}

}  // namespace gobble
