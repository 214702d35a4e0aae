/*
 * Turns level events into debug log lines, Firebase events, Lumarel calls and an Adjust event.
 * Each handler has one method per destination, and the Firebase methods build a chain that opens
 * with Handle and sends nothing until LogEvent. The complete and fail handlers share LevelEnd for
 * the parameters they have in common. The analytics context is only read here: it supplies the
 * game and session data, and the start times from which a duration can be worked out.
 */
#include "velora/analytics/LevelEventHandlers.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "sdk/Adjust.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

// Both the extra Firebase event and the Adjust event hang on this number, whatever the level's
// type.
constexpr int kFirstLevel = 1;

/// A duration of 0 asks for the time since the level's start, if this launch saw it.
double DurationOf(double duration, const LevelContext& level, const AnalyticsContext& context) {
    // The comparison is exact: any value other than zero, even a negative one, is passed on
    // unchanged.
    if (duration != 0.0) return duration;
    const auto& starts = context.ProgressionContext.LevelsStartTime;
    // The lookup works only if the start was stored under the same ToKey text, so type and number
    // must match while the name may differ. With a start at 100.0 and a clock at 142.5 the result
    // is 42.5; without an entry it stays 0.0.
    const auto start = starts.find(level.ToKey());
    return start == starts.end() ? 0.0 : Time::RealtimeSinceStartup() - start->second;
}

// Doubled braces are literal ones in fmt, so 7 moves give {"moveCount":7}. Without progress the
// text is empty, not an empty JSON object.
std::string ProgressJson(const std::optional<LevelProgress>& progress) {
    return progress ? fmt::format(R"({{"moveCount":{}}})", progress->moveCount) : "";
}

// Fills in what both endings of a level report and returns the builder unsent, so that the caller
// can still add to it, as the fail handler does with its reason. The caller must finish with
// LogEvent.
FirebaseEventBuilder LevelEnd(const char* name, const LevelContext& level, double duration,
                              const std::optional<LevelProgress>& progress, const AnalyticsContext& context,
                              const EventExtender& extender) {
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle(name, extender);
    builder.WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .WithLevelContext(level)
        .AddParameter("duration", DurationOf(duration, level, context))
        .WithProgress(progress);
    return builder;
}

}  // namespace

void LevelStartEventHandler::TrackDebugEvent(const LevelStartEvent& e, const AnalyticsContext&) {
    Log::Info("LevelStartEvent Level:{}", e.LevelContext.ToString());
}

void LevelStartEventHandler::TrackFirebaseEvent(const LevelStartEvent& e, const AnalyticsContext& context,
                                                const EventExtender& extender) {
    // Level 1 logs two events, this one first. It carries the type and name but not the number,
    // which is fixed by the condition.
    if (e.LevelContext.LevelNumber == kFirstLevel) {
        FirebaseEventBuilder::Handle("first_level_start", extender)
            .WithGameContext(context.GameContext)
            .WithSessionContext(context.SessionContext)
            .AddParameter("level_type", e.LevelContext.LevelType)
            .AddParameter("level_name", e.LevelContext.LevelName)
            .LogEvent();
    }
    // Sent for every level, the first included, so counts of this event need no correction for
    // level 1.
    FirebaseEventBuilder::Handle("level_start", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .WithLevelContext(e.LevelContext)
        .LogEvent();
}

void LevelStartEventHandler::TrackLumarelEvent(const LevelStartEvent& e, const AnalyticsContext&) {
    // Only the number goes out, so levels of different types with the same number look alike to
    // Lumarel.
    Lumarel::LevelStart(e.LevelContext.LevelNumber);
}

void LevelStartEventHandler::TrackAdjustEvent(const LevelStartEvent& e, const AnalyticsContext&) {
    // Read on Adjust's thread: the configuration is applied during the kit's start-up, before any event is handled.
    const std::string& token = Lumarel::remoteConfig.adConfig.adjustFirstLevelStartToken;
    // An empty token in the remote configuration switches this event off.
    if (e.LevelContext.LevelNumber != kFirstLevel || token.empty()) return;
    sdk::Get<sdk::IAdjust>().TrackEvent({
        .eventToken = token,
        .callbackParameters = {{"level_type", e.LevelContext.LevelType}, {"level_name", e.LevelContext.LevelName}},
    });
}

void LevelRestartEventHandler::TrackDebugEvent(const LevelRestartEvent& e, const AnalyticsContext&) {
    Log::Info("LevelRestartEvent Level:{}", e.Level);
}

void LevelRestartEventHandler::TrackFirebaseEvent(const LevelRestartEvent& e, const AnalyticsContext& context,
                                                  const EventExtender& extender) {
    // The restart event holds a bare number, hence OnLevel in place of WithLevelContext.
    FirebaseEventBuilder::Handle("level_restart", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .OnLevel(e.Level)
        .LogEvent();
}

void LevelCompleteEventHandler::TrackDebugEvent(const LevelCompleteEvent& e, const AnalyticsContext&) {
    Log::Info("LevelCompleteEvent Level:{}", e.LevelContext.ToString());
}

void LevelCompleteEventHandler::TrackFirebaseEvent(const LevelCompleteEvent& e, const AnalyticsContext& context,
                                                   const EventExtender& extender) {
    // A duration of 0 in the event is replaced inside LevelEnd before sending.
    LevelEnd("level_complete", e.LevelContext, e.Duration, e.Progress, context, extender).LogEvent();
}

void LevelCompleteEventHandler::TrackLumarelEvent(const LevelCompleteEvent& e, const AnalyticsContext&) {
    Lumarel::LevelComplete(e.LevelContext.LevelNumber, ProgressJson(e.Progress));
}

void LevelFailEventHandler::TrackDebugEvent(const LevelFailEvent& e, const AnalyticsContext&) {
    Log::Info("LevelFailEvent Level:{}", e.LevelContext.ToString());
}

void LevelFailEventHandler::TrackFirebaseEvent(const LevelFailEvent& e, const AnalyticsContext& context,
                                               const EventExtender& extender) {
    // The reason is added after the shared parameters and before LogEvent, the last moment at
    // which the event can still change.
    LevelEnd("level_fail", e.LevelContext, e.Duration, e.Progress, context, extender)
        .WithFailReason(e.FailReason)
        .LogEvent();
}

void LevelFailEventHandler::TrackLumarelEvent(const LevelFailEvent& e, const AnalyticsContext&) {
    Lumarel::LevelFail(e.LevelContext.LevelNumber, ProgressJson(e.Progress));
}

}  // namespace gobble::velora
