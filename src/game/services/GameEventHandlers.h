/*
 * Declares one handler for each of the game's analytics events, and the function that registers
 * them. The interfaces listed after the event type decide what a handler overrides: all four
 * report to Firebase, and those for lives and cross-promotion also write to the debug log.
 */
#pragma once

#include "game/services/GameEvents.h"
#include "velora/analytics/EventHandler.h"

namespace gobble::game {

/// "show_ad".
class ShowAdHandler final : public velora::EventHandler<ShowAdEvent, velora::IFirebaseEventHandler> {
public:
    // Sends the level number as text, the form in which the event stores it.
    void TrackFirebaseEvent(const ShowAdEvent& e, const velora::AnalyticsContext& analyticsContext,
                            const velora::EventExtender& extender) override;
};

/// "show_solution".
class ShowSolutionHandler final : public velora::EventHandler<ShowSolutionEvent, velora::IFirebaseEventHandler> {
public:
    // Sends both the flag and the level number as text.
    void TrackFirebaseEvent(const ShowSolutionEvent& e, const velora::AnalyticsContext& analyticsContext,
                            const velora::EventExtender& extender) override;
};

/// "no_lives_show" and "restore_lives_with_ads".
class LivesEventHandler final
    : public velora::EventHandler<LivesEvent, velora::IDebugEventHandler, velora::IFirebaseEventHandler> {
public:
    // Logs the event's own values only; the context is not used.
    void TrackDebugEvent(const LivesEvent& e, const velora::AnalyticsContext& analyticsContext) override;
    // Takes the Firebase name from the event, so both names share this method.
    void TrackFirebaseEvent(const LivesEvent& e, const velora::AnalyticsContext& analyticsContext,
                            const velora::EventExtender& extender) override;
};

/// "cross_promo_show" and "cross_promo_action".
class CrossPromoEventHandler final
    : public velora::EventHandler<CrossPromoEvent, velora::IDebugEventHandler, velora::IFirebaseEventHandler> {
public:
    // Puts the level, the show number and the video name on one line.
    void TrackDebugEvent(const CrossPromoEvent& e, const velora::AnalyticsContext& analyticsContext) override;
    // Sends the two numbers as ints and the video name as text.
    void TrackFirebaseEvent(const CrossPromoEvent& e, const velora::AnalyticsContext& analyticsContext,
                            const velora::EventExtender& extender) override;
};

/// Registers the handlers of the game's own events, in this order. Once in a process: a second call throws.
void RegisterGameEventHandlers(velora::IAnalyticsService& analytics);

}  // namespace gobble::game
