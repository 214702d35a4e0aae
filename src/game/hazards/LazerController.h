#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Starts a level's laser cannons and plays their hum.
class LazerController final : public Component, public ILevelController {
public:
    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

private:
    SCENE_FIELDS(LazerController)
};

}  // namespace gobble::game
