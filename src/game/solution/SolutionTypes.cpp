/*
 * Hands the solution feature's component types to the engine's type registry in a single function.
 */
#include "engine/motion/Rotator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/meta/tabs/SwitchButton.h"
#include "game/solution/HintPopupController.h"
#include "game/solution/HintSystem.h"
#include "game/solution/SkipSystem.h"
#include "game/solution/SolutionController.h"
#include "game/solution/SolutionPlayer.h"
#include "game/solution/TrackIndicator.h"
#include "game/solution/TrackRecorder.h"

namespace gobble::game {

void RegisterSolutionTypes() {
    // The records that tracks are made of, such as TrackItem, are plain structs rather than
    // components, so they do not appear here.
    ComponentTypes::Register<SolutionController, SolutionPlayer, TrackIndicator, TrackRecorder>();
    ComponentTypes::Register<HintSystem, SkipSystem, HintPopupController>();
}

}  // namespace gobble::game
