#pragma once

#include "game/characters/BaseSoftCharacter.h"
#include "game/hazards/HazardTargets.h"

namespace gobble::game {

class JumpUpEnemySystem;

/// A blob of the player's side.
class RedCell final : public BaseSoftCharacter, public IBeeTarget {
public:
    Vec3 Position() const override { return BaseSoftCharacter::Position(); }

    SCENE_FIELDS(RedCell)
};

/// A hopping blob that is there to be eaten, unless it is the bigger one.
class Microbe final : public BaseSoftCharacter {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    Ref<JumpUpEnemySystem> _jumpUpEnemySystem;

    SCENE_FIELDS(Microbe)
};

}  // namespace gobble::game
