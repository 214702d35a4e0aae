/*
 * Defines the entity, a component that reports changes to its neighbours, and the value by which a
 * component class is named in those reports. `Add` and `Remove` change the scene object first and
 * raise the event second; the engine subscribes to both events and passes them to the families.
 * The engine alone marks an entity as added or removed, through the private methods open to it as
 * a friend.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <typeindex>

#include "engine/scene/Component.h"

namespace gobble::mox {

/// A component class as a value.
class MoxComponentType {
public:
    /// Matches derived classes too.
    template <class T>
    static MoxComponentType Of() {
        return {typeid(T), [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; }};
    }

    /// The component's run-time class; matches that class only.
    static MoxComponentType Of(const Component& aComponent) { return {typeid(aComponent), nullptr}; }

    bool Matches(const Component& aComponent) const {
        // With B derived from A, `Of<A>()` matches a B through the cast, while the type taken from
        // an A instance compares ids and does not.
        return _isInstance ? _isInstance(&aComponent) : _id == typeid(aComponent);
    }

    // Ignores the instance test, so `Of<T>()` equals the type taken from an instance whose class
    // is exactly T.
    bool operator==(const MoxComponentType& aOther) const { return _id == aOther._id; }

private:
    using InstanceTest = bool (*)(const Component*);

    MoxComponentType(std::type_index aId, InstanceTest aIsInstance) : _id(aId), _isInstance(aIsInstance) {}

    std::type_index _id;
    InstanceTest _isInstance;
};

/// Makes its scene object an entity. Families learn only of the components added and removed through it.
class MoxEntity : public Component {
public:
    using ComponentChangeDelegate = Event<MoxEntity&, const MoxComponentType&>;
    using EntityDelegate = Event<MoxEntity&>;

    ComponentChangeDelegate EventComponentAdded;
    ComponentChangeDelegate EventComponentRemoved;
    EntityDelegate EventAddedToEngine;
    EntityDelegate EventRemovedFromEngine;

    MoxEntity();

    /// Unlike an address, never given to another entity.
    std::uint64_t Id() const { return _id; }
    bool IsAddedToEngine() const { return _isAddedToEngine; }

    bool Has(const MoxComponentType& aType) const { return static_cast<bool>(Get(aType)); }
    Ref<Component> Get(const MoxComponentType& aType) const;
    Ref<Component> Remove(Component& aComponent);

    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }

    template <class T>
    Ref<T> Get() const {
        return GetComponent<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> Add() {
        const Ref<T> component = GetObject().AddComponent<T>();
        // Raised once the component is attached, so a family that checks the entity now finds it.
        EventComponentAdded.Raise(*this, MoxComponentType::Of<T>());
        return component;
    }

    /// Throws if the object has no T.
    template <std::derived_from<Component> T>
    Ref<T> Remove() {
        const Ref<T> component = Get<T>();
        // The event names the run-time class of the component, which may be derived from T.
        Remove(*component);
        return component;
    }

    Vec3 Position() const { return GetTransform().Position(); }
    void SetPosition(const Vec3& aPosition) { GetTransform().SetPosition(aPosition); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(const Quat& aRotation) { GetTransform().SetRotation(aRotation); }

protected:
    // An override can change how a component goes away; `Remove` raises its event afterwards
    // either way.
    virtual void DestroyComponent(Component& aComponent) { aComponent.Destroy(); }

private:
    friend class MoxEngine;

    void OnAddedToEngine();
    void OnRemovedFromEngine();

    std::uint64_t _id;
    // Set before the matching event is raised, so handlers see the new state.
    bool _isAddedToEngine = false;

    SCENE_FIELDS(MoxEntity)
};

}  // namespace gobble::mox
