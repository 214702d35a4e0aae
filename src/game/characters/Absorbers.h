#pragma once

#include "game/characters/Behaviours.h"

namespace gobble {
class AudioSource;
class ParticleEffect;
}  // namespace gobble

namespace gobble::game {

class CharacterAnimator;
class CharacterController;

/// What eating and merging share: claim a victim, draw it in a moment later, then grow.
class Absorber : public Component {
protected:
    /// False when busy.
    bool Claim(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data);
    /// Carries the victim to a place of the content while shrinking it, hides it there and lets the character grow.
    void PullIn(IEntity& victim, Transform& content, Vec3 localGoal, float scale, float seconds);

    bool _isBusy = false;
    Ref<BaseSoftCharacter> _myCharacter;

private:
    /// The victim has just been deactivated; calls PullIn.
    virtual void OnTaken(IEntity& victim, float moveDelay) = 0;
    virtual void OnPulledIn() {}

    RiserAbsorbData _riserAbsorbData;
};

/// Swallows a victim through the mouth.
class Eater final : public Absorber, public IEateble {
public:
    bool IsActive() const override { return _isBusy; }
    void Initialize(BaseSoftCharacter& character) override;
    bool Eat(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) override;

private:
    void OnTaken(IEntity& victim, float moveDelay) override;

    Ref<Transform> _eatPoint;  // a child of the content
    Ref<Transform> _content;
    Ref<CharacterAnimator> _ballAnimator;
    Ref<CharacterController> _characterController;

    SCENE_FIELDS(Eater, _eatPoint, _content, _ballAnimator)
};

/// Draws a smaller red cell into its middle.
class MergerRed final : public Absorber, public IMergeable {
public:
    bool IsActive() const override { return _isBusy; }
    void Initialize(BaseSoftCharacter& character) override;
    void Merge(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) override;

private:
    void OnTaken(IEntity& victim, float moveDelay) override;
    void OnPulledIn() override;

    Ref<ParticleEffect> _mergeEffect;
    Ref<AudioSource> _soundRise;

    SCENE_FIELDS(MergerRed, _mergeEffect)
};

/// Microbes never merge.
class MergerMicrobe final : public Component, public IMergeable {
public:
    bool IsActive() const override { return false; }
    void Initialize(BaseSoftCharacter&) override {}
    void Merge(IEntity&, float, float, RiserAbsorbData) override {}

    SCENE_FIELDS(MergerMicrobe)
};

}  // namespace gobble::game
