#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace gobble {

class Collider;
struct Contact;

/// A piece of behaviour or data on a scene object. The engine calls its hooks, and logs what they throw.
class Component : public Tracked {
public:
    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const std::string& ObjectName() const { return _object->name; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActiveInHierarchy(); }

    /// Removes this component, not its object, at the end of the frame or physics step.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentsInChildren<T>(search);
    }

    /// Runs the routine up to its first wait. It ends when stopped or when the object is deactivated, and does not
    /// start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Like StartRoutine, but only its handle or the destruction of this component ends it.
    RoutineHandle StartDetached(Routine routine);

    /// These two take a coroutine lambda and keep its captures alive while it runs.
    template <std::invocable Body>
    RoutineHandle StartRoutine(Body body) {
        return StartRoutine(Holding(std::move(body)));
    }
    template <std::invocable Body>
    RoutineHandle StartDetached(Body body) {
        return StartDetached(Holding(std::move(body)));
    }

    /// Calls back later, unless cancelled or destroyed before; deactivation does not stop it.
    RoutineHandle CallAfter(double seconds, Action action, Clock clock = Clock::Game);
    void CancelCalls();

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class ContactHooks;

    template <class Body>
    static Routine Holding(Body body) {
        co_await body();
    }

    // Private, so that no override calls them: the empty per-frame ones take the component off their list.

    /// The fields have been read from a scene file. Throw to refuse them; the message gets the file and line.
    virtual void OnValidate() const {}
    /// Once, when the object is first active. The fields of its whole scene or clone are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame or OnPhysicsStep.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only if OnCreate has run. Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    SceneObject* _object = nullptr;  // owns this; not yet set in the constructor
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;  // between OnEnable and OnDisable
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasRoutines = false;
    uint8_t _listedTicks = 0;
    uint8_t _unusedTicks = 0;
};

/// How the physics reaches the contact hooks of an object's live components.
class ContactHooks {
public:
    static void ContactBegin(SceneObject& object, const Contact& contact);
    static void ContactStay(SceneObject& object, const Contact& contact);
    static void TriggerEnter(SceneObject& object, Collider& other);
    static void TriggerStay(SceneObject& object, Collider& other);
    static void TriggerExit(SceneObject& object, Collider& other);

private:
    template <class Argument>
    static void Send(SceneObject& object, void (Component::*hook)(Argument&), Argument& argument);
};

/// Clones the component's object (see SceneObject::Clone) and returns the clone's counterpart of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Transform> parent = nullptr) {
    return original.GetObject().CloneFor(original, parent).template As<T>();
}

}  // namespace gobble

// A component is of little use without these, so they come along.
#include "engine/scene/Transform.h"
