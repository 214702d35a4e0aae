/*
 * Enters the hazard components in the engine's type registry, in groups of related classes. The
 * hazard headers only forward-declare engine classes such as ParticleEffect, to which their Ref
 * fields point, and the engine includes here supply the full definitions.
 */
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/hazards/Bee.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Bubble.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Fan.h"
#include "game/hazards/LazerController.h"
#include "game/hazards/Prax_LaserDemo.h"
#include "game/hazards/Props.h"
#include "game/hazards/Spikes.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {

// A new hazard component needs its header above and its name in one of these lists.
void RegisterHazardTypes() {
    ComponentTypes::Register<Spikes, SpikeMarker, Rock, LevelObjectContainer, Stone, Wall, DefaultObjectController>();
    ComponentTypes::Register<Bomb, BombController, Bubble, RetractionSystem, BubbleController>();
    ComponentTypes::Register<Prax_LaserDemo, Laser, LazerController>();
    ComponentTypes::Register<Bee, BeeFlyerBehavior, BeeController>();
    ComponentTypes::Register<Fan, FanController, Enemy, EnemyController, Jumper, MoveToTargetSystem>();
}

}  // namespace gobble::game
