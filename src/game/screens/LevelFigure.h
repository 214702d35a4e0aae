#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Shows, as its screen opens, the figure that suits the level: the couple on a level of balls, the red cell on any
/// other.
class LevelFigure final : public Component {
private:
    void OnEnable() override;

    Ref<SceneObject> _heroFigure;
    Ref<SceneObject> _coupleFigure;

    SCENE_FIELDS(LevelFigure, _heroFigure, _coupleFigure)
};

}  // namespace gobble::game
