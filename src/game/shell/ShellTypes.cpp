/*
 * Makes the shell's component classes known to the engine's type registry.
 */
#include "engine/render/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/Main.h"
#include "game/shell/NotificationController.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

// A new shell component has to be added to one of these lists. The types are split into general
// controllers and sound controllers, and both calls feed the same registry.
void RegisterShellTypes() {
    ComponentTypes::Register<Main, GameManager, UIManager, GameSettings, GameData, NotificationController>();
    ComponentTypes::Register<SoundController, MusicController, LoopSoundController>();
}

}  // namespace gobble::game
