/*
 * Extends the level caption by setting each pin from its position relative to the current level.
 */
#include "game/meta/timer/MetaLevelInfoWidget.h"

namespace gobble::game {

void MetaLevelInfoWidget::UpdateInfo(int levelNum, int levelProgress) {
    LevelInfoWidget::UpdateInfo(levelNum);
    for (int i = 0; i < static_cast<int>(_levelPinWidgets.size()); ++i) {
        // With a progress of 2, pin 0 is Completed, pin 1 InProgress and pin 2 None.
        const LevelProgressState state = i < levelProgress - 1    ? LevelProgressState::Completed
                                         : i == levelProgress - 1 ? LevelProgressState::InProgress
                                                                  : LevelProgressState::None;
        if (_levelPinWidgets[i]) _levelPinWidgets[i]->SwitchToState(state);
    }
}

}  // namespace gobble::game
