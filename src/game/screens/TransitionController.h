#pragma once

#include "engine/motion/Tween.h"
#include "game/shell/Controllers.h"

namespace gobble {
class Graphic;
}

namespace gobble::game {

/// The black fade that covers every change of scene. It runs on real time.
class TransitionController : public Component, public IControllerUI {
public:
    /// From the start of a fade-in until the end of the fade-out.
    bool Active = false;
    float Delay = 0.2f;

    void Initialize() override;
    void Activate() override {}

    /// Shown, and fading neither in nor out.
    bool IsBlack() const;

    /// Each callback runs once, at the end of the next such fade.
    TransitionController& OnShowComplete(Action callback);
    TransitionController& OnHideComplete(Action callback);

    void Show() override { Show(Delay); }
    void Show(float delay);
    /// Counts as shown, and calls back, without covering anything.
    void Show(bool invisible);
    void Hide() override { Hide(Delay); }
    void Hide(float delay);

    /// While blocked, Show and Hide are ignored.
    void BLOCK(bool isBlock) { _isBlock = isBlock; }

private:
    void FinishShowing();
    void FinishHiding();

    Ref<SceneObject> _view;
    Ref<Graphic> _black;
    Tween _fadeIn;
    Tween _fadeOut;
    Action _callbackShowComplete;
    Action _callbackHideComplete;
    bool _showInvisible = false;
    bool _isBlock = false;

    SCENE_FIELDS(TransitionController, Delay)
};

}  // namespace gobble::game
