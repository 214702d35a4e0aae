/*
 * Sets the camera's distance once, then eases its height after a target while x and z stay put.
 * Initialize finds the camera and the ball controller; Activate then measures the height to keep
 * above the target and lets OnFrame work. The last target position is kept, so the camera has a
 * goal even when the target is gone.
 */
#include "game/level/CameraController.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/Shaker.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"

namespace gobble::game {

void CameraController::Initialize() {
    Camera = GetComponentInChildren<gobble::Camera>();
    // A stage without the game's settings keeps the distance that its scene gives.
    if (const Ref<GameSettings> settings = GameManager::Get<GameSettings>(); Camera && settings) {
        const Ref<Transform> transform = Camera->GetTransform();
        Vec3 position = transform->LocalPosition();
        // Scales what is there already, so a second call would scale the distance again.
        position.z *= settings->MinCameraDistanceFactor;
        transform->SetLocalPosition(position);
    }
    _ballController = LevelControlManager::Get<BallController>();
}

void CameraController::Activate() {
    Active = true;
    _shaker = GetComponent<game::Shaker>();
    _followingMode = _targetFollowing || _isTopBallTarget;
    if (!_followingMode || !Camera) return;
    _targetPos = TargetPosition();
    _offset = Camera->GetTransform().Position();
    // Only y becomes relative, and only y is used: a camera at 2 with its target at 5 keeps -3,
    // and heads for -2 when the target drops to 1.
    _offset.y -= _targetPos.y;
}

void CameraController::Shake() {
    if (_shaker) _shaker->Shake();
}

Vec3 CameraController::TargetPosition() const {
    if (_isTopBallTarget) {
        const Ref<Ball> top = _ballController ? _ballController->GetTopBall() : nullptr;
        return top ? top->GetTransform().Position() : _targetPos;
    }
    return _targetFollowing ? _targetFollowing->Position() : _targetPos;
}

void CameraController::OnFrame() {
    if (!Active || !_followingMode || !Camera) return;
    _targetPos = TargetPosition();
    const float desired = std::clamp(_targetPos.y + _offset.y, _minCamDownPosition, kHighestCamera);
    // At speed 0.5, a frame of 0.02 s covers 1% of what is left. The limit of 1 keeps a long frame
    // from overshooting.
    const float share = Clamp01(Time::Delta() * _speedCam);
    const Ref<Transform> transform = Camera->GetTransform();
    Vec3 position = transform->Position();
    position.y += share * (desired - position.y);
    transform->SetPosition(position);
}

}  // namespace gobble::game
