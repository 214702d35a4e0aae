#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/Time.h"

namespace gobble {

struct RoutineState;

/// The result type of a coroutine that waits across frames. It does nothing until a component starts it
/// (StartRoutine, StartDetached) or another routine awaits it, which also receives what it throws.
/// Take its parameters by value. Never write a lambda or a braced aggregate inside a `co_await` expression:
/// g++ 12 destroys it twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;  // of the outermost routine, which owns this one
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// The places in a frame where routines go on.
enum class ResumePoint { Frame, PhysicsStep, EndOfFrame };

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
public:
    explicit Wait(ResumePoint point, double seconds = 0, Clock clock = Clock::Real)
        : _point(point), _seconds(seconds), _clock(clock) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    ResumePoint _point;
    double _seconds;
    Clock _clock;
};

inline Wait NextFrame() {
    return Wait(ResumePoint::Frame);
}
/// Always at least until the next frame.
inline Wait Seconds(double seconds, Clock clock = Clock::Game) {
    return Wait(ResumePoint::Frame, seconds, clock);
}
inline Wait RealSeconds(double seconds) {
    return Seconds(seconds, Clock::Real);
}
/// Until the end of the next physics step that has not begun yet.
inline Wait NextPhysicsStep() {
    return Wait(ResumePoint::PhysicsStep);
}
inline Wait EndOfFrame() {
    return Wait(ResumePoint::EndOfFrame);
}

/// Lets whoever started a routine stop it. An empty one, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace gobble
