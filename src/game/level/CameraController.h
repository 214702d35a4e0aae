#pragma once

#include <utility>

#include "game/shell/Controllers.h"

namespace gobble {
class Camera;
}

namespace gobble::game {

class BallController;
class Shaker;

/// The root of a level's camera rig: sets the camera's distance for the screen, lets it follow a target up and down,
/// and carries the marks below and above the playing field.
class CameraController final : public Component, public ILevelController {
public:
    static constexpr float kHighestCamera = 100;

    bool Active = false;
    Ref<gobble::Camera> Camera;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

    /// The lower mark, then the upper.
    std::pair<Ref<Transform>, Ref<Transform>> GetDownLevelOutTarget() const {
        return {_downLevelOutTarget, _upLevelOutTarget};
    }

    void Shake();

private:
    void OnFrame() override;
    Vec3 TargetPosition() const;

    float _speedCam = 0.5f;  // the share of the distance covered in a second
    Ref<Transform> _targetFollowing;
    bool _isTopBallTarget = false;
    Ref<Transform> _downLevelOutTarget;
    Ref<Transform> _upLevelOutTarget;
    float _minCamDownPosition = -17;

    Ref<game::Shaker> _shaker;
    Vec3 _offset{0};
    Vec3 _targetPos{0};
    bool _followingMode = false;
    Ref<BallController> _ballController;

    SCENE_FIELDS(CameraController, _speedCam, _targetFollowing, _isTopBallTarget, _downLevelOutTarget,
                 _upLevelOutTarget, _minCamDownPosition)
};

}  // namespace gobble::game
