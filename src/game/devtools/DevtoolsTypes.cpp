/*
 * Registers the devtools components with ComponentTypes, the registry through which MeshTools
 * looks up, creates and copies components.
 */
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/devtools/MeshTools.h"
#include "game/devtools/SceneGadgets.h"
#include "game/devtools/ScreenshotsController.h"

namespace gobble::game {

void RegisterDevtoolsTypes() {
    using namespace gadgets;
    // Clock means the gadget here: the using directive makes it visible in gobble::game, which is
    // searched before the namespace around it.
    ComponentTypes::Register<ScreenshotsController, Clock, LeveLindicator, LevelSettingsController,
                             LevelsNameListCreator, ShowFps>();
    ComponentTypes::Register<CompositeMeshes, GemformMeshConverter>();
}

}  // namespace gobble::game
