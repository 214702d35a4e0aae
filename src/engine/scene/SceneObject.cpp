/*
 * Builds a scene node from its transform and further components, and passes changes of its state
 * on: activation and destruction to Lifecycle, cloning to SceneBuilder, placement to the scene.
 * Creation makes a dormant object first and refreshes it afterwards, so hooks meet an object that
 * is already in the tree.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

// The starting object is added whatever its flag. An inactive child is skipped with its whole
// subtree, so testing each child's own flag is enough.
void AppendHierarchy(const Transform& transform, Search search, std::vector<SceneObject*>& objects) {
    objects.push_back(&transform.GetObject());
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform& child = transform.Child(i);
        if (search == Search::IncludeInactive || child.GetObject().IsActive()) AppendHierarchy(child, search, objects);
    }
}

}  // namespace

// The transform is attached first and thus has index 0.
SceneObject::SceneObject(std::string objectName, Scene& scene) : name(std::move(objectName)), _scene(&scene) {
    _transform = &static_cast<Transform&>(Attach(std::make_unique<Transform>()));
}

// References expire before any component goes; the components then go in reverse, the transform
// last.
SceneObject::~SceneObject() {
    ExpireRefs();
    while (!_components.empty()) _components.pop_back();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = Scenes::Active().AddDormant(std::move(name), parent.Get());
    Lifecycle::Refresh(object);
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw ArgumentError(fmt::format("There is no layer {}", layer));
    _layer = layer;
}

void SceneObject::SetActive(bool isActive) {
    // Setting the flag to its present value does nothing, so no refresh runs.
    if (std::exchange(_isActive, isActive) != isActive) Lifecycle::Refresh(*this);
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (Parent()) throw InvalidOperationError(fmt::format("{} has a parent and cannot outlive its scene", Path()));
    _transform->MoveTo(Scenes::Persistent(), nullptr);
}

Ref<SceneObject> SceneObject::Clone(Ref<Transform> parent) const {
    return SceneBuilder::Clone(*this, parent.Get());
}

Ref<Component> SceneObject::CloneFor(const Component& original, Ref<Transform> parent) const {
    // The clone has its components in the same order, so an index carries over: the third one here
    // is _components[2] there. The original must belong to this object.
    const auto position = std::ranges::find(_components, &original, &std::unique_ptr<Component>::get);
    const auto index = position - _components.begin();
    return *Clone(parent)->_components[index];
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    Lifecycle::Refresh(added);
    return added;
}

std::vector<SceneObject*> SceneObject::Hierarchy(Search search) const {
    std::vector<SceneObject*> objects;
    AppendHierarchy(*_transform, search, objects);
    return objects;
}

SceneObject* SceneObject::Parent() const {
    const Ref<Transform> parent = _transform->Parent();
    return parent ? &parent->GetObject() : nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

}  // namespace gobble
