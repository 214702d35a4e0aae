#pragma once

#include <concepts>
#include <typeinfo>
#include <vector>

#include "moxwork/extensions/SceneObjectExtension.h"

namespace gobble::mox {

/// Copies components, and offers the searches of `SceneObjectExtension` from a component.
class ComponentExtension {
public:
    enum class CopyMode { Add, AddIfMissing };

    /// Copies the `SCENE_FIELDS` of the source, whose class has to be registered, and returns their receiver.
    /// Throws if the target already has a T that may lack those fields.
    template <std::derived_from<Component> T>
    static Ref<T> CopyTo(T& source, SceneObject& target, CopyMode mode = CopyMode::AddIfMissing,
                         bool removeOriginal = false) {
        Ref<T> receiver = mode == CopyMode::AddIfMissing ? target.GetComponent<T>() : nullptr;
        if (!receiver) {
            receiver = static_cast<T&>(AddCopy(source, target));
        } else if (typeid(source) == typeid(T) || typeid(source) == typeid(*receiver)) {
            CopyFields(source, *receiver);
        } else {
            throw std::bad_cast();
        }
        if (removeOriginal) source.Destroy();
        return receiver;
    }

    template <class T>
    static Ref<T> GetComponentInParentExtended(const Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetComponentInParentExtended<T>(component.GetObject(), includeInactive);
    }

    template <class T>
    static Ref<T> GetOnlyComponentInChildren(const Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetOnlyComponentInChildren<T>(component.GetObject(), includeInactive);
    }

    template <class T>
    static std::vector<Ref<T>> GetOnlyComponentsInChildren(const Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetOnlyComponentsInChildren<T>(component.GetObject(), includeInactive);
    }

private:
    static Component& AddCopy(const Component& source, SceneObject& target);
    static void CopyFields(const Component& source, Component& receiver);
};

}  // namespace gobble::mox
