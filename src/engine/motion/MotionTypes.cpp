/*
 * One hook advances all tweens and another all animators; particle effects need none here, since
 * they move in their own physics step and late frame.
 */
#include "engine/motion/MotionTypes.h"

#include "engine/motion/AnimationSet.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Rotator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallMotion() {
    ComponentTypes::Register<Animator, ParticleEffect, Rotator, TweenAnimation>();
    Engine::On(FramePhase::Animate, &Tween::AdvanceAll);
    Engine::On(FramePhase::Animate, &Animator::AdvanceAll);
}

}  // namespace gobble
