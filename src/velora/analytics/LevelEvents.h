/*
 * Plain records of what happened in a level, filled by their constructors and read by the level
 * event handlers. Optional members let a sender leave out what it does not know.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/LevelContext.h"

namespace gobble::velora {

/// A level has begun.
struct LevelStartEvent final : IAnalyticsEvent {
    explicit LevelStartEvent(velora::LevelContext levelContext) : LevelContext(std::move(levelContext)) {}

    // The type needs its namespace here because the member of the same name hides it inside the
    // struct.
    velora::LevelContext LevelContext;
};

/// The player has restarted a level.
struct LevelRestartEvent final : IAnalyticsEvent {
    explicit LevelRestartEvent(int level) : Level(level) {}

    // Without a level type no start-time key can be formed from this event.
    int Level;
};

/// A level has been won or skipped.
struct LevelCompleteEvent final : IAnalyticsEvent {
    LevelCompleteEvent(velora::LevelContext levelContext, double duration, std::optional<LevelProgress> progress)
        : LevelContext(std::move(levelContext)), Duration(duration), Progress(progress) {}

    velora::LevelContext LevelContext;
    // Zero means "not measured" and makes the Firebase handler derive it from the level's start.
    double Duration;
    std::optional<LevelProgress> Progress;
};

/// A level has been lost.
struct LevelFailEvent final : IAnalyticsEvent {
    LevelFailEvent(velora::LevelContext levelContext, double duration, std::optional<LevelProgress> progress,
                   std::optional<std::string> failReason)
        : LevelContext(std::move(levelContext)),
          Duration(duration),
          Progress(progress),
          FailReason(std::move(failReason)) {}

    velora::LevelContext LevelContext;
    double Duration;
    std::optional<LevelProgress> Progress;
    // Reaches Firebase only.
    std::optional<std::string> FailReason;
};

}  // namespace gobble::velora
