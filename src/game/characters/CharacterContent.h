#pragma once

#include "engine/scene/Component.h"

namespace gobble {
class Animator;
class ParticleEffect;
class SpriteRenderer;
}  // namespace gobble

namespace gobble::game {

enum class CharacterType { Ball, Dog, Cat, Panda, Pig };
ENUM_NAMES(CharacterType, Ball, Dog, Cat, Panda, Pig)

/// One look of a character or a ball: the object that holds the parts of its face.
class CharacterContent final : public Component {
public:
    game::CharacterType CharacterType = game::CharacterType::Ball;
    Ref<SceneObject> DefaultContent;      // shown while alive
    Ref<SceneObject> DieContent;          // shown once it has turned black
    Ref<ParticleEffect> ExplosionEffect;  // of a death by laser
    Ref<Animator> EyeAnimator;
    Ref<Animator> MouthAnimator;
    Ref<Animator> MainAnimator;  // the whole face; overrules the other two while it is on
    Ref<Transform> Pupil;
    float PupilRadius = 0.07f;
    Ref<SpriteRenderer> Hat;  // on top of the head, without a sprite until one is worn; may be empty

    SCENE_FIELDS(CharacterContent, CharacterType, DefaultContent, DieContent, ExplosionEffect, EyeAnimator,
                 MouthAnimator, MainAnimator, Pupil, PupilRadius, Hat)
};

}  // namespace gobble::game
