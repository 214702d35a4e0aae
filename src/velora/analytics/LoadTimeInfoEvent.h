#pragma once

#include "velora/core/TimeUtils.h"

namespace gobble::velora {

/// Base of the records that tell how long after the app's start something happened.
struct LoadTimeInfoEvent {
    LoadTimeInfoEvent()
        : ProcessTime(TimeUtils::GetSecondsSinceProcessStarted()),
          ActivityTime(TimeUtils::GetSecondsSinceUnityPlayerActivityCreation()) {}
    explicit LoadTimeInfoEvent(float processTime, float activityTime = 0.0f)
        : ProcessTime(processTime), ActivityTime(activityTime) {}

    float ProcessTime;
    float ActivityTime;
};

}  // namespace gobble::velora
