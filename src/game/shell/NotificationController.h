#pragma once

#include <string_view>

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Schedules reminders when the player leaves the game, and cancels them when the player is back.
class NotificationController final : public BaseGameController {
public:
    static constexpr std::string_view SHORT_NOTIFY = "short_notify";
    static constexpr std::string_view LONG_NOTIFY = "long_notify";

    bool debugLog = false;

    void Initialize() override;

private:
    void OnFocus(bool hasFocus) override;
    void ScheduleReminders() const;
    void Log(const std::string& text) const;

    bool _isInitialized = false;

    SCENE_FIELDS(NotificationController, debugLog)
};

}  // namespace gobble::game
