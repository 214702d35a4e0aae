#pragma once

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace gobble {
class ParticleEffect;
}

namespace gobble::game {

class BallMan;
class BallWoman;

/// The celebration of a couple that has met: it ends with the two flying up and out of the level.
class ManHitWomanPerformer : public Component {
public:
    Event<BallMan&, BallWoman&> EventUpTargetReached;

    /// Several couples may be under way at once.
    virtual void Activate(BallMan& man, BallWoman& woman, Vec3 hitPoint) = 0;

protected:
    Tween FlyUp(Transform& carrier) const;

private:
    Ref<Transform> _ballsFlyTarget;  // only its height counts
    float _ballsFlyDuration = 2;
    Ease _ballsFlyEase = Ease::InFlash;

    SCENE_FIELDS(ManHitWomanPerformer, _ballsFlyTarget, _ballsFlyDuration, _ballsFlyEase)
};

/// Carries a couple and the heart that they turn into.
class BallsFlyContainer final : public Component {
public:
    Ref<ParticleEffect> TrailEffect;
    Ref<Transform> Heart;
    Ref<BallMan> Man;
    Ref<BallWoman> Woman;

    void SetBalls(BallMan& man, BallWoman& woman);

private:
    SCENE_FIELDS(BallsFlyContainer, TrailEffect, Heart)
};

/// The two squeeze together and vanish into a heart.
class ManHitWomanHeart final : public ManHitWomanPerformer {
public:
    void Activate(BallMan& man, BallWoman& woman, Vec3 hitPoint) override;

private:
    void GrowHeart(BallsFlyContainer& container);
    void TakeOff(BallsFlyContainer& container);

    Ref<ParticleEffect> _hitEffect;
    Ref<ParticleEffect> _wowEffect;
    Ref<BallsFlyContainer> _flyContainerPref;

    SCENE_FIELDS(ManHitWomanHeart, _hitEffect, _wowEffect, _flyContainerPref)
};

/// The two spin around each other.
class ManHitWomanTwist final : public ManHitWomanPerformer {
public:
    void Activate(BallMan& man, BallWoman& woman, Vec3 hitPoint) override;

private:
    Ref<ParticleEffect> _heartsPufEffect;
    Ref<Transform> _ballsFlyParent;  // a template with a disabled Rotator

    SCENE_FIELDS(ManHitWomanTwist, _heartsPufEffect, _ballsFlyParent)
};

}  // namespace gobble::game
