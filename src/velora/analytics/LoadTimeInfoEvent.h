#pragma once

#include "velora/analytics/IAnalyticsService.h"

namespace gobble::velora {

/// Base of the records that tell how long after the app's start they were made.
struct LoadTimeInfoEvent : ILoadTimeInfoEvent {
    /// Both times are taken now.
    LoadTimeInfoEvent();
    explicit LoadTimeInfoEvent(float processTime, float activityTime = 0.0f)
        : ProcessTime(processTime), ActivityTime(activityTime) {}

    /// Adds "process_time" and "activity_time".
    FirebaseEventBuilder& AddLoadTimeInfo(FirebaseEventBuilder& builder) const override;

    const float ProcessTime;   // seconds since the process started
    const float ActivityTime;  // seconds since the app's activity was created
};

}  // namespace gobble::velora
