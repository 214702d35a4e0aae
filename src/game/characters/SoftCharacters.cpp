/*
 * Ties a Microbe's jump system to its life cycle: the base class is started before it and shut
 * down after it.
 */
#include "game/characters/SoftCharacters.h"

#include "game/characters/JumpUpEnemySystem.h"

namespace gobble::game {

void Microbe::Initialize() {
    BaseSoftCharacter::Initialize();
    _jumpUpEnemySystem = GetComponent<JumpUpEnemySystem>();
}

void Microbe::Activate() {
    BaseSoftCharacter::Activate();
    _jumpUpEnemySystem->Activate();
}

void Microbe::Deactivate() {
    _jumpUpEnemySystem->Deactivate();
    BaseSoftCharacter::Deactivate();
}

}  // namespace gobble::game
