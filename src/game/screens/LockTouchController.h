#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Swallows every touch while it is shown.
class LockTouchController final : public ScreenController {
    SCENE_FIELDS(LockTouchController)
};

}  // namespace gobble::game
