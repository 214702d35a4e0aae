#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace gobble {

class Component;

/// Tells which of a component's stop calls ends a routine.
enum class RoutineKind { Attached, Detached, TimedCall };

/// A started routine and what it waits for.
struct RoutineState {
    Ref<Component> owner;
    RoutineKind kind = RoutineKind::Attached;
    Routine outermost;
    Routine::Handle innermost;
    bool isOver = false;
    bool isWaiting = false;

    ResumePoint point = ResumePoint::Frame;
    Clock clock = Clock::Real;
    double dueTime = 0;
    int64_t frameOfWait = 0;
};

/// Runs the routines of all components, in the order in which they began to wait. Engine-internal.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    static RoutineHandle Start(Component& owner, RoutineKind kind, Routine routine);
    static void StopAll(const Component& owner, RoutineKind kind);
    static void Resume(ResumePoint point);
    /// Frees the routines that were stopped or have lost their owner.
    static void DropFinished();

private:
    static void Advance(const std::shared_ptr<RoutineState>& state);
};

}  // namespace gobble
