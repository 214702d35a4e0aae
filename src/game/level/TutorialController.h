#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Tells the level's tutorial, if it has one, what the erasing finger does.
class TutorialController final : public Component, public ILevelController {
public:
    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

    /// A move of the finger has removed sand.
    void OnTouchDown() {}
    void OnTouchUp() {}

private:
    SCENE_FIELDS(TutorialController)
};

}  // namespace gobble::game
