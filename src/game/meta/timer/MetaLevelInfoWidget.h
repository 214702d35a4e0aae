#pragma once

#include "game/screens/LevelInfoWidget.h"

namespace gobble::game {

/// The caption of a meta level.
class MetaLevelInfoWidget final : public LevelInfoWidget {
public:
    void UpdateInfo(int levelNum, int /*levelProgress*/) { LevelInfoWidget::UpdateInfo(levelNum); }

private:
    SCENE_FIELDS(MetaLevelInfoWidget)
};

}  // namespace gobble::game
