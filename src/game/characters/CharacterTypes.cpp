/*
 * Registers the component types of the characters with the engine's type list, in a single call
 * that covers bodies, skins, behaviours, faces and controllers.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/characters/Absorbers.h"
#include "game/characters/CharacterCollisionController.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/CharacterController.h"
#include "game/characters/CharacterSoftPoint.h"
#include "game/characters/ContentTransformer.h"
#include "game/characters/Farter.h"
#include "game/characters/JumpUpEnemySystem.h"
#include "game/characters/MeshUpdaters.h"
#include "game/characters/MicrobeAnimator.h"
#include "game/characters/Riser.h"
#include "game/characters/SoftCharacters.h"

namespace gobble::game {

// Only concrete types are listed: BaseMeshUpdater is left out because its GetOutline is pure
// virtual. Farter and MicrobeAnimator merely forward-declare ParticleEffect and Animator in their
// headers, so the engine headers included above supply the full types.
void RegisterCharacterTypes() {
    ComponentTypes::Register<SoftBody, SoftPoint, CharacterSoftPoint, RedcellMeshUpdater, MicrobMeshUpdater>();
    ComponentTypes::Register<RedCell, Microbe, Eater, MergerRed, MergerMicrobe, Riser, Farter, JumpUpEnemySystem>();
    ComponentTypes::Register<CharacterContent, ContentTransformer, CharacterAnimator, EyeLookSystem, MicrobeAnimator>();
    ComponentTypes::Register<CharacterController, CharacterCollisionController>();
}

}  // namespace gobble::game
