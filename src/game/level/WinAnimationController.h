#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

class BaseSoftCharacter;

/// Lets the eater of the last microbe celebrate, and then completes the level.
class WinAnimationController final : public Component, public ILevelController {
public:
    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

    void ShowWinAnimation(BaseSoftCharacter& character);

    SCENE_FIELDS(WinAnimationController)
};

}  // namespace gobble::game
