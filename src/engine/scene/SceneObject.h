#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace gobble {

class Component;
class Scene;
class Transform;

/// Whether a search looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene, with a transform and components. Its scene owns it.
/// Searches go in hierarchy order: depth first, a parent before its children. Their T may be an interface.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;

    /// Makes an empty, active object; without a parent, at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);
    ~SceneObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    /// The names from the top of the scene down to this, joined by slashes.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Removes the object and its descendants at the end of the frame or physics step.
    void Destroy();
    /// Moves an object without a parent to the scene that is never unloaded.
    void KeepAcrossScenes();

    /// Copies the object with its descendants and their SCENE_FIELDS, keeping its local pose. References that point
    /// inside it are redirected to the copy. Without a parent the copy goes to the top of the active scene.
    Ref<SceneObject> Clone(Ref<Transform> parent = nullptr) const;
    /// Clones, and returns the counterpart of one of this object's components.
    Ref<Component> CloneFor(const Component& original, Ref<Transform> parent) const;

    /// On an active object, OnCreate and OnEnable have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// The transform comes first. A hook may add to this list, so walk it by index if the loop can reach one.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this object first, then at its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (const Ref<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Looks at this object, whatever its own flag, and at its descendants.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        for (const SceneObject* object : Hierarchy(search)) {
            if (const Ref<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : Hierarchy(search)) object->Collect(found);
        return found;
    }

    /// This object and its descendants, for use within one call.
    std::vector<SceneObject*> Hierarchy(Search search) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneBuilder;
    friend class Transform;

    SceneObject(std::string objectName, Scene& scene);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    SceneObject* Parent() const;
    /// Adds without calling a hook.
    Component& Attach(std::unique_ptr<Component> component);

    Scene* _scene;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
};

}  // namespace gobble
