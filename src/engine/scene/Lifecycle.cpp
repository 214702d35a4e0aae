/*
 * Drives components through creation, enabling, start, ticks and destruction. `Refresh` compares
 * the stored flags with what they should be and calls the hooks for the difference; newly live
 * components wait for `RunStarts`, which puts them on the lists that `Run` walks. Destruction is
 * queued by `DestroyLater` and carried out by `FlushDestroyed`. The queues and lists are shared by
 * the whole program and hold `Ref`s, which are tested before use because their targets may be
 * gone. Hooks can call back into this code, so state is changed before a hook runs, and loops
 * allow for growing lists.
 */
#include "engine/scene/Lifecycle.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

using Tick = Lifecycle::Tick;

// The enum's values serve as indices into `tickLists` and `kHooks` and as bit positions in the
// tick masks, so the order must be the same everywhere.
constexpr std::array kTicks = {Tick::PhysicsStep, Tick::Frame, Tick::LateFrame};

std::array<std::vector<Ref<Component>>, kTicks.size()> tickLists;
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

uint8_t BitOf(Tick tick) {
    return static_cast<uint8_t>(1 << static_cast<int>(tick));
}

std::vector<Ref<Component>>& ListOf(Tick tick) {
    return tickLists[static_cast<size_t>(tick)];
}

}  // namespace

void Lifecycle::Refresh(SceneObject& object) {
    Refresh(std::array{&object});
}

void Lifecycle::Refresh(std::span<SceneObject* const> objects) {
    const auto shouldBeActive = [](const SceneObject& candidate) {
        const SceneObject* parent = candidate.Parent();
        return candidate._isActive && (parent ? parent->_isActiveInHierarchy : candidate._scene->IsLive());
    };
    std::vector<SceneObject*> affected;
    for (SceneObject* object : objects) {
        // An object whose flag is already right needs no work, and its descendants depend on that
        // flag, so the whole branch is skipped.
        if (shouldBeActive(*object) == object->_isActiveInHierarchy) continue;
        std::ranges::copy(object->Hierarchy(Search::ActiveOnly), std::back_inserter(affected));
    }

    // All flags first, so that every hook sees the finished state.
    for (SceneObject* each : affected) each->_isActiveInHierarchy = shouldBeActive(*each);
    for (SceneObject* each : affected) {
        // Goes by index and rereads the size, because a hook may add components and so move the
        // vector's storage.
        for (size_t i = 0; i < each->_components.size(); ++i) {
            // Routines stop when the object becomes inactive; merely disabling a component does
            // not stop them here.
            if (!each->_isActiveInHierarchy) each->_components[i]->StopAllRoutines();
            Refresh(*each->_components[i]);
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    // Creation asks only whether the object is active, so a disabled component also gets
    // `OnCreate`, once. Whether it goes live is worked out afterwards, since that hook may change
    // the answer.
    if (!component._isCreated && !component._isDying && component._object->_isActiveInHierarchy) {
        component._isCreated = true;
        Guarded([&] { component.OnCreate(); });
    }
    const bool shouldBeLive = component._isCreated && !component._isDying && component.IsActiveAndEnabled();
    // The new state is stored before the hook runs, so a nested `Refresh` from within it finds
    // nothing to do and returns.
    if (std::exchange(component._isLive, shouldBeLive) == shouldBeLive) return;
    if (!shouldBeLive) {
        Guarded([&] { component.OnDisable(); });
        return;
    }
    if (component._isStarted) {
        ListForTicks(component);
    } else {
        awaitingStart.emplace_back(component);
    }
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
    // Components that go live during an `OnStart` are appended and started in this same run. One
    // that was disabled meanwhile is skipped and queued again when next enabled; one queued twice
    // is caught by `_isStarted`.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component || !component->_isLive || component->_isStarted) continue;
        component->_isStarted = true;
        ListForTicks(*component);
        Guarded([&] { component->OnStart(); });
    }
    awaitingStart.clear();
}

void Lifecycle::ListForTicks(Component& component) {
    for (const Tick tick : kTicks) {
        // The listed bit keeps a component from entering a list twice, which would call its hook
        // twice per tick.
        if ((component._listedTicks | component._unusedTicks) & BitOf(tick)) continue;
        component._listedTicks |= BitOf(tick);
        ListOf(tick).emplace_back(component);
    }
}

void Lifecycle::Run(Tick tick) {
    static constexpr std::array kHooks = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto hook = kHooks[static_cast<size_t>(tick)];
    std::vector<Ref<Component>>& list = ListOf(tick);
    // The count is fixed at the start, so components listed by a hook get their first call in the
    // next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_isLive) Guarded([&] { (component->*hook)(); });
    }
    // Pruning waits until the walk is over, so that indices stay valid. Clearing the listed bit
    // lets `ListForTicks` add the component again, then at the end; one disabled and re-enabled
    // before the pruning keeps its place.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        if (component->_isLive && !(component->_unusedTicks & BitOf(tick))) return false;
        component->_listedTicks &= ~BitOf(tick);
        return true;
    });
}

void Lifecycle::MarkUnused(Component& component, Tick tick) {
    component._unusedTicks |= BitOf(tick);
}

void Lifecycle::DestroyLater(SceneObject& object) {
    doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    if (&component == &component.GetTransform()) throw InvalidOperationError("An object cannot lose its transform");
    doomedComponents.emplace_back(component);
}

void Lifecycle::Retire(Component& component) {
    // With the dying flag set, `Refresh` can no longer create the component and takes it out of
    // the live state, so `OnDisable` comes before `OnDestroy`. A component that was never created
    // gets neither, and a second call does nothing.
    if (std::exchange(component._isDying, true)) return;
    Refresh(component);
    if (component._isCreated) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Retire(SceneObject& object) {
    // Repeated, because a hook may add children.
    for (bool foundNew = true; std::exchange(foundNew, false);) {
        for (SceneObject* each : object.Hierarchy(Search::IncludeInactive)) {
            if (std::exchange(each->_isDying, true)) continue;
            foundNew = true;
            for (size_t i = 0; i < each->_components.size(); ++i) Retire(*each->_components[i]);
        }
    }
}

void Lifecycle::FlushDestroyed() {
    // Every hook runs before any memory is freed; the hooks may doom more.
    for (size_t objects = 0, components = 0; objects < doomedObjects.size() || components < doomedComponents.size();) {
        if (components < doomedComponents.size()) {
            if (Component* component = doomedComponents[components++].Get()) Retire(*component);
        } else if (SceneObject* object = doomedObjects[objects++].Get()) {
            Retire(*object);
        }
    }
    // The queue is emptied first, so whatever a destructor dooms waits for the next flush. `owned`
    // keeps the component until its slot is erased, so its destructor sees a consistent list.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        if (!doomed) continue;
        auto& siblings = doomed->_object->_components;
        const auto place = std::ranges::find(siblings, doomed.Get(), &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> owned = std::move(*place);
        siblings.erase(place);
    }
    for (const Ref<SceneObject>& doomed : std::exchange(doomedObjects, {})) {
        // A doomed descendant may already have gone with an ancestor detached earlier in this
        // loop.
        if (doomed) doomed->GetTransform().Detach();
    }
}

template <class Hook>
void Lifecycle::NotifyAll(Hook hook) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // Tested again for each one, because an earlier hook may have destroyed or disabled it.
        if (component && component->_isLive) Guarded([&] { hook(*component); });
    }
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    NotifyAll([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Lifecycle::NotifyPause(bool isPaused) {
    NotifyAll([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Lifecycle::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

}  // namespace gobble
