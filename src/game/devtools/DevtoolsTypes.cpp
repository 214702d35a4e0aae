#include "engine/motion/Animator.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/devtools/SceneGadgets.h"
#include "game/devtools/ScreenshotsController.h"

namespace gobble::game {

void RegisterDevtoolsTypes() {
    ComponentTypes::Register<ScreenshotsController, Clock, LeveLindicator, LevelSettingsController,
                             LevelsNameListCreator, ShowFps>();
}

}  // namespace gobble::game
