/*
 * Declares one handler for each kind of level event. The interfaces named after the event type in
 * the EventHandler base match the destinations that the handler overrides, so adding a destination
 * means changing both the base list and the methods. The handlers declare no state of their own;
 * what they send comes from the event, the context and, for Adjust, the remote configuration.
 */
#pragma once

#include "velora/analytics/EventHandler.h"
#include "velora/analytics/LevelEvents.h"

namespace gobble::velora {

/// "first_level_start" for level 1, then "level_start"; the Lumarel level start; Adjust's first-level event.
class LevelStartEventHandler final : public EventHandler<LevelStartEvent, IDebugEventHandler, IFirebaseEventHandler,
                                                         ILumarelEventHandler, IAdjustEventHandler> {
public:
    void TrackDebugEvent(const LevelStartEvent& e, const AnalyticsContext& analyticsContext) override;
    void TrackFirebaseEvent(const LevelStartEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    void TrackLumarelEvent(const LevelStartEvent& e, const AnalyticsContext& analyticsContext) override;
    // Does nothing for levels other than 1, or while no token is configured.
    void TrackAdjustEvent(const LevelStartEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "level_restart".
class LevelRestartEventHandler final
    : public EventHandler<LevelRestartEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    // Writes a plain level number, as this event has no level context to print.
    void TrackDebugEvent(const LevelRestartEvent& e, const AnalyticsContext& analyticsContext) override;
    // Sends no duration or progress, since the restart event carries neither.
    void TrackFirebaseEvent(const LevelRestartEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "level_complete" and the Lumarel level complete.
class LevelCompleteEventHandler final
    : public EventHandler<LevelCompleteEvent, IDebugEventHandler, IFirebaseEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const LevelCompleteEvent& e, const AnalyticsContext& analyticsContext) override;
    // An event duration of 0 becomes the time since the recorded start of the level, or stays 0
    // when no start is recorded.
    void TrackFirebaseEvent(const LevelCompleteEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    // Passes the level number and the progress as JSON, or an empty text when there is no
    // progress.
    void TrackLumarelEvent(const LevelCompleteEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "level_fail" and the Lumarel level fail.
class LevelFailEventHandler final
    : public EventHandler<LevelFailEvent, IDebugEventHandler, IFirebaseEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const LevelFailEvent& e, const AnalyticsContext& analyticsContext) override;
    // Sends the same parameters as a completed level, with the fail reason on top.
    void TrackFirebaseEvent(const LevelFailEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    // The fail reason and the duration are not passed to Lumarel.
    void TrackLumarelEvent(const LevelFailEvent& e, const AnalyticsContext& analyticsContext) override;
};

}  // namespace gobble::velora
