/*
 * Gathers the tween animations once, on creation or at the first PlayAnim, and restarts every
 * enabled one with the requested id.
 */
#include "game/screens/AnimWidget.h"

#include "engine/motion/TweenAnimation.h"

namespace gobble::game {

void AnimWidget::PlayAnim(std::string_view animId) {
    TryInit();
    for (const Ref<TweenAnimation>& anim : _anims) {
        if (anim && anim->IsEnabled() && anim->id == animId) anim->Restart();
    }
}

void AnimWidget::TryInit() {
    // The flag is set before Init runs, so a nested call cannot start it again.
    if (!std::exchange(_isInit, true)) Init();
}

void AnimWidget::Init() {
    _anims = GetComponentsInChildren<TweenAnimation>();
}

}  // namespace gobble::game
