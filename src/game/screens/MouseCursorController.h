#pragma once

#include "game/shell/Controllers.h"

namespace gobble {
class Animator;
class Camera;
}  // namespace gobble

namespace gobble::game {

/// A drawn pointer that trails the mouse, for recordings of the game.
class MouseCursorController final : public Component, public IControllerUI {
public:
    bool Active = false;
    Ref<Transform> Cursor;
    Ref<Camera> UICamera;
    Ref<Animator> Animation;
    float SpeedMovement = 1;

    void Initialize() override;
    void Activate() override {}
    void Show() override { Show(true); }
    void Hide() override { Show(false); }
    void Show(bool isShow);

private:
    void OnFrame() override;

    Ref<SceneObject> _view;

    SCENE_FIELDS(MouseCursorController, Cursor, UICamera, Animation, SpeedMovement)
};

}  // namespace gobble::game
