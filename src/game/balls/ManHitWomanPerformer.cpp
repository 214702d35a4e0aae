/*
 * Plays a couple's celebration as a chain of tweens and delays, in one of two styles. Both freeze
 * the two bodies, hang the balls under a new carrier at the point of contact and send that carrier
 * up with FlyUp. At the top the carrier is destroyed and EventUpTargetReached tells the listener
 * that the couple is done. What belongs to one couple is kept in its carrier and in the callbacks,
 * not in the performer, so that celebrations can overlap.
 */
#include "game/balls/ManHitWomanPerformer.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Rotator.h"
#include "game/balls/Ball.h"
#include "game/shell/Delay.h"

namespace gobble::game {
namespace {

constexpr float kEffectDepth = -1.5f;
constexpr float kFlightDepth = -1;  // in front of the sand

constexpr float kSqueezeSeconds = 0.8f;
constexpr float kSqueezedThickness = 0.2f;
constexpr float kHeartDelay = 0.2f;
constexpr float kHeartGrowthSeconds = 1;
constexpr float kTwistLiftSeconds = 0.7f;

void PlayAt(ParticleEffect& effect, Vec3 point) {
    effect.GetTransform().SetPosition({point.x, point.y, kEffectDepth});
    effect.Play();
}

// The goal is in the space of the ball's parent, so the ball must already hang under its
// container. It is switched off once it reaches the middle.
void Squeeze(Ball& ball, Vec3 middle) {
    Tween::MoveLocal(ball.GetTransform(), middle, kSqueezeSeconds).Then([&ball] { ball.Deactivate(); });
    Tween::ScaleZ(ball.GetTransform(), kSqueezedThickness, kSqueezeSeconds);
}

}  // namespace

// Moves the height alone; x and z stay where the carrier has them.
Tween ManHitWomanPerformer::FlyUp(Transform& carrier) const {
    return Tween::MoveY(carrier, _ballsFlyTarget->Position().y, _ballsFlyDuration).With(_ballsFlyEase);
}

void BallsFlyContainer::SetBalls(BallMan& man, BallWoman& woman) {
    Man = man;
    Woman = woman;
    man.GetTransform().SetParent(GetTransform());
    woman.GetTransform().SetParent(GetTransform());
}

void ManHitWomanHeart::Activate(BallMan& man, BallWoman& woman, Vec3 hitPoint) {
    // Kinematic before any tween starts, or physics would move the balls against the animation.
    man.ActivateRigidbody(false);
    woman.ActivateRigidbody(false);
    const Ref<BallsFlyContainer> container = Instantiate(*_flyContainerPref, GetTransform().Parent());
    container->GetTransform().SetPosition(hitPoint);
    container->SetBalls(man, woman);
    PlayAt(*_hitEffect, hitPoint);
    PlayAt(*_wowEffect, hitPoint);

    // Read after SetBalls, so that both positions are in the container's space: x = -0.5 and x =
    // 0.5 give 0. It is taken once, before either ball moves, so that both head for the same
    // point.
    const Vec3 middle = (man.GetTransform().LocalPosition() + woman.GetTransform().LocalPosition()) / 2.0f;
    Squeeze(man, middle);
    Squeeze(woman, middle);
    Tween::MoveZ(container->GetTransform(), kFlightDepth, kSqueezeSeconds).With(Ease::Linear);
    // The heart starts while the balls are still closing in. It is full at 0.2 + 1 = 1.2 seconds,
    // after the balls have vanished at 0.8.
    Delay::Second(*this, kHeartDelay, [this, container] { GrowHeart(*container); });
}

void ManHitWomanHeart::GrowHeart(BallsFlyContainer& container) {
    Transform& heart = *container.Heart;
    // The template's own scale is the goal of the growth, so it has to be read before it is set to
    // 0. The heart is shown only afterwards, or it would flash at full size.
    const Vec3 fullSize = heart.LocalScale();
    heart.SetLocalScale(0);
    heart.GetObject().SetActive(true);
    Tween::Scale(heart, fullSize, kHeartGrowthSeconds)
        .With(Ease::OutBack)
        .Then(this, [this, container = Ref(&container)] { TakeOff(*container); });
}

void ManHitWomanHeart::TakeOff(BallsFlyContainer& container) {
    container.Man->ActivateCollider(false);
    container.Woman->ActivateCollider(false);
    container.TrailEffect->Play();
    FlyUp(container.GetTransform()).Then(this, [this, container = Ref(&container)] {
        // The balls are reached through the container, so the event goes out before the container
        // is destroyed.
        EventUpTargetReached.Raise(*container->Man, *container->Woman);
        container->GetObject().Destroy();
    });
}

void ManHitWomanTwist::Activate(BallMan& man, BallWoman& woman, Vec3 hitPoint) {
    man.ActivateRigidbody(false);
    woman.ActivateRigidbody(false);
    // Made under this and then moved to the top, so that it is the level's even before that is the active scene.
    const Ref<Transform> carrier = Instantiate(*_ballsFlyParent, GetTransform());
    carrier->SetParent(nullptr, Transform::Keep::LocalPose);
    // Set after the change of parent, which keeps the local pose and could otherwise shift the
    // carrier in the world.
    carrier->SetPosition(hitPoint);
    man.GetTransform().SetParent(carrier);
    woman.GetTransform().SetParent(carrier);
    PlayAt(*_heartsPufEffect, hitPoint);

    // Holds its own references to the carrier and the couple, as it runs long after Activate has
    // returned: 0.7 seconds of lift plus the flight.
    const Action arrive = [this, carrier, man = Ref(&man), woman = Ref(&woman)] {
        carrier->GetObject().Destroy();
        EventUpTargetReached.Raise(*man, *woman);
    };
    // The spin begins only when the lift is over and the carrier has reached its flight depth.
    Tween::MoveZ(carrier, kFlightDepth, kTwistLiftSeconds).With(Ease::Linear).Then(this, [this, carrier, arrive] {
        carrier->GetComponent<Rotator>()->SetEnabled(true);
        FlyUp(*carrier).Then(this, arrive);
    });
}

}  // namespace gobble::game
