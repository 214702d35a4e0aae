/*
 * Registers the components of the game's screens with the engine's type registry, all in one
 * function. Register takes the types as template arguments, so the headers that declare them are
 * included here. The engine headers cover types that the screens' own headers only declare
 * forward, such as Animator, Camera and ParticleEffect.
 */
#include "engine/media/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/promo/CrossPromo.h"
#include "game/meta/timer/MetaLevelInfoWidget.h"
#include "game/screens/BaseButton.h"
#include "game/screens/CoinContinueScreens.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/ExitLevelController.h"
#include "game/screens/FailController.h"
#include "game/screens/InGameController.h"
#include "game/screens/LevelFigure.h"
#include "game/screens/LevelStars.h"
#include "game/screens/LobbyController.h"
#include "game/screens/LockTouchController.h"
#include "game/screens/MouseCursorController.h"
#include "game/screens/PauseController.h"
#include "game/screens/RateUsPopupController.h"
#include "game/screens/ResetLevelController.h"
#include "game/screens/SafeArea.h"
#include "game/screens/SettingsController.h"
#include "game/screens/StateSwitcher.h"
#include "game/screens/TouchController.h"
#include "game/screens/TransitionController.h"
#include "game/screens/UIElement.h"

namespace gobble::game {

void RegisterScreensTypes() {
    ComponentTypes::Register<BaseButton, ViewUI, AnimWidget, StateSwitcher, UIElement, SafeArea>();
    // TouchPanel shares a header with TouchController but is a component of its own, so it is
    // named separately.
    ComponentTypes::Register<TransitionController, TouchController, TouchPanel, LockTouchController,
                             MouseCursorController>();
    // Only the concrete screens are listed; their base ScreenController is in none of these calls.
    ComponentTypes::Register<LobbyController, LevelInfoWidget, InGameController, PauseController, SettingsController>();
    // Star is listed beside RateUsStars, whose row holds references to Star components.
    ComponentTypes::Register<DebriefingController, LevelStars, LevelFigure, RateUsPopupController, RateUsStars, Star,
                             FailController>();
    ComponentTypes::Register<FailContinueController, TimeOverController, ExitLevelController, ResetLevelController>();
}

}  // namespace gobble::game
