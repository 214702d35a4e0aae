#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace gobble {

/// A reminder for the device to show later.
struct LocalNotification {
    std::string title;
    std::string text;
    TimeSpan delay;  // from the moment it is scheduled
    std::string smallIcon = {};
    std::string largeIcon = {};
    std::string customData = {};
};

/// Local notifications. The desktop shows none; each call is noted in `sdk/notifications.jsonl`.
class Notifications {
public:
    static constexpr std::string_view kJournalName = "notifications";

    static void Initialize(bool cancelPending);
    static void Schedule(LocalNotification notification);

    /// Those scheduled in this run that are neither cancelled nor due yet, oldest first.
    static std::vector<LocalNotification> Pending();
};

}  // namespace gobble
