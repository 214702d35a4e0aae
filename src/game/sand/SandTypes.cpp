/*
 * Registers the component types of the sand code with ComponentTypes: the sand and its backdrop
 * marker, the erasers, and the level markers with their wave data. GameplayEraser2 stands beside
 * EraserController and GameplayController because a level may hold either it or that pair.
 */
#include "engine/motion/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/sand/DestructibleTrunk.h"
#include "game/sand/DestructibleTrunkFaceRenderer.h"
#include "game/sand/EraserController.h"
#include "game/sand/EraserEffectSystem.h"
#include "game/sand/GameplayController.h"
#include "game/sand/GameplayEraser2.h"
#include "game/sand/SandController.h"
#include "game/sand/SandHoles.h"

namespace gobble::game {

void RegisterSandTypes() {
    ComponentTypes::Register<SandController, Background, DestructibleTrunk, DestructibleTrunkFaceRenderer>();
    ComponentTypes::Register<EraserController, EraserEffectSystem, GameplayController, GameplayEraser2>();
    ComponentTypes::Register<LongSandHole, TriangleSandHole, CircleHole, RectSandHole, WaveData, LevelSandHole,
                             SandHoleSquare>();
}

}  // namespace gobble::game
