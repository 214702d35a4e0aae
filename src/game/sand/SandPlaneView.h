#pragma once

#include "engine/render/Camera.h"

namespace gobble::game {

/// Finds the point of the sand's plane, z = 0, that lies under a finger.
class SandPlaneView {
public:
    /// Takes the main camera, and its distance as it is now.
    void TakeMainCamera() {
        _mainCamera = Camera::Main();
        _cameraZPos = _mainCamera->GetTransform().Position().z;
    }

    Vec2 ToWorld(Vec2 screen) const { return _mainCamera->ScreenToWorld({screen, -_cameraZPos}); }

private:
    Ref<Camera> _mainCamera;
    float _cameraZPos = 0;
};

}  // namespace gobble::game
