#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateExpansion.h"

namespace gobble {

/// Makes objects from files or from other objects. No hook runs until all of them are complete. Engine-internal.
class SceneBuilder {
public:
    /// The objects of these two are not active yet. They throw DataError.
    static std::unique_ptr<Scene> BuildScene(std::string name, const std::string& file);
    static std::unique_ptr<Scene> BuildTemplate(const std::string& file);

    static SceneObject& Clone(const SceneObject& original, Transform* parent);

private:
    struct PendingComponent {
        Component* component;
        const ComponentType* type;
        const DataNode* fields;
    };

    explicit SceneBuilder(Scene& scene) : _scene(scene) {}

    void AddObject(const ObjectPlan& plan, Transform* parent);
    static void ApplySetting(SceneObject& object, const DataNode& setting);
    void ReadFields() const;

    Scene& _scene;
    std::vector<PendingComponent> _components;
    std::multimap<std::string, SceneObject*> _templateRoots;
};

}  // namespace gobble
