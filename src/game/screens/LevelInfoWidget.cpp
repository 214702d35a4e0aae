/*
 * Shows and hides a caption through animations, with _isActive making repeated calls harmless.
 */
#include "game/screens/LevelInfoWidget.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace gobble::game {

void LevelInfoWidget::Show(int levelNum) {
    Show(fmt::format("Level {}", levelNum));
}

void LevelInfoWidget::Show(const std::string& caption) {
    if (std::exchange(_isActive, true)) return;
    // Activated before PlayAnim, whose first call may collect the animations and would miss those
    // on inactive objects.
    GetObject().SetActive(true);
    _levelNumText->text = caption;
    PlayAnim(ShowAnimId);
}

void LevelInfoWidget::UpdateInfo(int levelNum) {
    // Changes the text without animating, whether shown or not.
    _levelNumText->text = fmt::format("Level {}", levelNum);
}

void LevelInfoWidget::Hide() {
    if (std::exchange(_isActive, false)) PlayAnim(HideAnimId);
}

}  // namespace gobble::game
