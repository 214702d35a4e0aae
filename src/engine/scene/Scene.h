#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gobble {

/// Owns a forest of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    /// The objects of a scene that is not live never become active: they are only there to be cloned.
    explicit Scene(std::string name, bool isLive = true) : _name(std::move(name)), _isLive(isLive) {}
    ~Scene() override;

    const std::string& Name() const { return _name; }
    bool IsLive() const { return _isLive; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class Transform;

    /// Adds an object that is not active yet. With a parent, it goes to that parent's scene.
    SceneObject& AddDormant(std::string name, Transform* parent);

    std::string _name;
    bool _isLive;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace gobble
