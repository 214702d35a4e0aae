#pragma once

#include <cstdint>
#include <span>

namespace gobble {

class Component;
class SceneObject;

/// Calls the components' hooks at the right moments, and carries out destruction. Engine-internal.
class Lifecycle {
public:
    /// The hooks that repeat. Components get them in the order in which they were started.
    enum class Tick : uint8_t { PhysicsStep, Frame, LateFrame };

    /// Brings the object and its descendants in line with their active flags.
    static void Refresh(SceneObject& object);
    static void Refresh(std::span<SceneObject* const> objects);
    static void Refresh(Component& component);

    static void RunStarts();
    static void Run(Tick tick);
    static void MarkUnused(Component& component, Tick tick);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    /// Only between hooks: nothing of the game may be on the call stack.
    static void FlushDestroyed();

    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

private:
    static void ListForTicks(Component& component);
    static void Retire(Component& component);
    static void Retire(SceneObject& object);
    template <class Hook>
    static void NotifyAll(Hook hook);
};

}  // namespace gobble
