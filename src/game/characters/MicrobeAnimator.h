#pragma once

#include "engine/scene/Component.h"

namespace gobble {
class Animator;
}

namespace gobble::game {

/// A face that only blinks, faster or slower with its mood. Scenes bind its operations.
class MicrobeAnimator final : public Component {
public:
    void SetEyeAnimator(Ref<Animator> animator) { _eyeAnimator = animator; }
    void ShowDefaultAnim();
    void ShowShockAnim();
    void ShowSadAnim();
    void ShowSmileAnim() { ShowDefaultAnim(); }

private:
    void BlinkAnim(float min, float max);
    void RestartBlinking(Vec2 interval);

    Vec2 _blinkInterval{1, 5};  // seconds
    Ref<Animator> _eyeAnimator;

    SCENE_FIELDS(MicrobeAnimator, _blinkInterval, _eyeAnimator, ShowDefaultAnim, ShowShockAnim, ShowSadAnim,
                 ShowSmileAnim)
};

}  // namespace gobble::game
