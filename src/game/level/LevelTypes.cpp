/*
 * Registers the component classes of the level code with ComponentTypes, in one function and
 * grouped over several calls.
 */
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/level/BodyStateComponents.h"
#include "game/level/CameraController.h"
#include "game/level/CollidersTrigger.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/FixedPosRot.h"
#include "game/level/LevelCompleteController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelDressing.h"
#include "game/level/LevelFlowController.h"
#include "game/level/LevelLoadHelper.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOutDetector.h"
#include "game/level/Shaker.h"
#include "game/level/TutorialController.h"
#include "game/level/TutorialFirstLevel.h"
#include "game/level/WinAnimationController.h"

namespace gobble::game {

// The classes are passed as template arguments, so one added to a list needs its header among the
// includes above. Nothing here picks up a new class by itself.
void RegisterLevelTypes() {
    ComponentTypes::Register<LevelControlManager, LevelCamera, LevelLoader, LevelManager, LevelLoadHelper>();
    ComponentTypes::Register<CameraController, Shaker, FixedPosRot, LevelOutDetector, CollidersTrigger>();
    // ITutorial is not listed, being an interface with pure virtual methods that cannot be
    // created; TutorialFirstLevel, which implements it, is.
    ComponentTypes::Register<WinAnimationController, TutorialController, TutorialFirstLevel>();
    ComponentTypes::Register<InitWaiter, SleepOnStart, DelayToChangeBodyState, BodyStateTrigger>();
    ComponentTypes::Register<HideRendererOnStart, CircleObjects, CompleteEffect>();
    // LevelStartController has no header of its own and comes with LevelFlowController.h.
    ComponentTypes::Register<LevelFlowController, LevelStartController, LevelCompleteController,
                             FairPathsLevelController>();
}

}  // namespace gobble::game
