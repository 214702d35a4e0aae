/*
 * Makes the ball components and the celebrations known to the scene system. The bases Ball and
 * ManHitWomanPerformer are not listed, only the final classes derived from them.
 */
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/balls/BallController.h"
#include "game/balls/ManHitWomanPerformer.h"
#include "game/characters/CharacterAnimator.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {

void RegisterBallTypes() {
    ComponentTypes::Register<BallController, BallMan, BallWoman, BallBody, BallShadow>();
    ComponentTypes::Register<ManHitWomanHeart, ManHitWomanTwist, BallsFlyContainer>();
}

}  // namespace gobble::game
