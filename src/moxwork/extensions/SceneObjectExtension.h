#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble::mox {

/// Searches up and down the hierarchy of a scene object.
class SceneObjectExtension {
public:
    /// Lets the object's creation hooks run, and leaves it inactive.
    static void AwakeAndDeactivate(SceneObject& object) {
        object.SetActive(true);
        object.SetActive(false);
    }

    static bool IsChildOfTag(const SceneObject& object, std::string_view tag) {
        const SceneObject* parent = ParentOf(object);
        return parent && HasOrIsChildOfTag(*parent, tag);
    }

    static bool HasOrIsChildOfTag(const SceneObject& object, std::string_view tag) {
        return object.tag == tag || IsChildOfTag(object, tag);
    }

    template <class T>
    static bool IsChildOfComponent(const SceneObject& object) {
        const SceneObject* parent = ParentOf(object);
        return parent && HasOrIsChildOfComponent<T>(*parent);
    }

    template <class T>
    static bool HasOrIsChildOfComponent(const SceneObject& object) {
        return static_cast<bool>(object.GetComponentInParent<T>());
    }

    /// Starts at the object itself.
    template <class T>
    static Ref<T> GetComponentInParentExtended(const SceneObject& object, bool includeInactive = false) {
        for (const SceneObject* level = &object; level; level = ParentOf(*level)) {
            if (!includeInactive && !level->IsActiveInHierarchy()) continue;
            if (const Ref<T> component = level->GetComponent<T>()) return component;
        }
        return nullptr;
    }

    template <class T>
    static Ref<T> GetOnlyComponentInChildren(const SceneObject& object, bool includeInactive = false) {
        const std::vector<Ref<T>> components = GetOnlyComponentsInChildren<T>(object, includeInactive);
        return components.empty() ? nullptr : components.front();
    }

    /// Leaves out the first such component of the object itself.
    template <class T>
    static std::vector<Ref<T>> GetOnlyComponentsInChildren(const SceneObject& object, bool includeInactive = false) {
        auto components =
            object.GetComponentsInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
        if (object.GetComponent<T>()) components.erase(components.begin());
        return components;
    }

private:
    static const SceneObject* ParentOf(const SceneObject& object) {
        const Ref<Transform> parent = object.GetTransform().Parent();
        return parent ? &parent->GetObject() : nullptr;
    }
};

}  // namespace gobble::mox
