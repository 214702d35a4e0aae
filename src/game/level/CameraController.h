#pragma once

#include <utility>

#include "game/shell/Controllers.h"

namespace gobble::game {

/// The root of a level's camera rig, which also carries the marks below and above the playing field.
class CameraController final : public Component, public ILevelController {
public:
    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

    /// The lower mark, then the upper.
    std::pair<Ref<Transform>, Ref<Transform>> GetDownLevelOutTarget() const {
        return {_downLevelOutTarget, _upLevelOutTarget};
    }

private:
    Ref<Transform> _downLevelOutTarget;
    Ref<Transform> _upLevelOutTarget;

    SCENE_FIELDS(CameraController, _downLevelOutTarget, _upLevelOutTarget)
};

}  // namespace gobble::game
