/*
 * Hangs dormant objects in a scene's tree and takes the tree down from the last root.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Component.h"

namespace gobble {

Scene::~Scene() {
    while (!_roots.empty()) _roots.pop_back();
}

SceneObject& Scene::AddDormant(std::string name, Transform* parent) {
    // The parent's scene wins, so parent and child share one.
    std::unique_ptr<SceneObject> object(
        new SceneObject(std::move(name), parent ? parent->GetObject().GetScene() : *this));
    Transform& transform = object->GetTransform();
    transform._parent = parent;
    return *transform.Siblings().emplace_back(std::move(object));
}

}  // namespace gobble
