#pragma once

#include <vector>

#include "game/screens/LevelInfoWidget.h"
#include "game/screens/StateSwitcher.h"

namespace gobble::game {

enum class LevelProgressState { None, InProgress, Completed };
ENUM_NAMES(LevelProgressState, None, InProgress, Completed)

/// One of the three marks of a meta level's caption.
class LevelPinWidget final : public Component {
public:
    void SwitchToState(LevelProgressState state) { _stateSwitcher->SwitchTo(state); }

private:
    Ref<StateSwitcher> _stateSwitcher;

    SCENE_FIELDS(LevelPinWidget, _stateSwitcher)
};

/// The caption of a meta level, with a pin for each of its levels.
class MetaLevelInfoWidget final : public LevelInfoWidget {
public:
    void Show(int levelNum, int levelProgress) {
        LevelInfoWidget::Show(levelNum);
        UpdateInfo(levelNum, levelProgress);
    }
    /// `levelProgress` counts from 1.
    void UpdateInfo(int levelNum, int levelProgress);

private:
    std::vector<Ref<LevelPinWidget>> _levelPinWidgets;

    SCENE_FIELDS(MetaLevelInfoWidget, _levelPinWidgets)
};

}  // namespace gobble::game
