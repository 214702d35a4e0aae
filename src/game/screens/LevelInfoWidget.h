#pragma once

#include <string>
#include <string_view>

#include "game/screens/AnimWidget.h"

namespace gobble {
class Text;
}

namespace gobble::game {

/// The animated caption that names a level.
class LevelInfoWidget : public AnimWidget {
public:
    static constexpr std::string_view ShowAnimId = "ShowAnim";
    static constexpr std::string_view HideAnimId = "HideAnim";

    /// Does nothing while it is shown.
    void Show(int levelNum);
    /// As `Show`, for a level that is named rather than numbered.
    void Show(const std::string& caption);
    void UpdateInfo(int levelNum);
    /// The animation takes it out of sight; its object stays active.
    void Hide();

private:
    Ref<Text> _levelNumText;
    bool _isActive = false;

    SCENE_FIELDS(LevelInfoWidget, _levelNumText)
};

}  // namespace gobble::game
