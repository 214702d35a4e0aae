/*
 * Turns ad events into what the analytics back ends receive, one handler class for each event
 * type. The interfaces named after the event type in a handler's base class set which outputs it
 * has. AnalyticsService registers one instance of each class, finds it by event type and calls its
 * outputs, the debug one only on a debug device. It updates the shared AnalyticsContext first, so
 * a handler reads state that already includes its own event. The classes declare no fields: they
 * work from the event, that read-only context and, for Firebase, an extender.
 */
#pragma once

#include <string>

#include "velora/analytics/AdEvents.h"
#include "velora/analytics/EventHandler.h"

namespace gobble::velora {

/// "ad_{0}_request".
class AdRequestEventHandler final : public EventHandler<AdRequestEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdRequestEvent& e, const AnalyticsContext& analyticsContext) override;
    // The service has already raised the request count, so GetRequestCount gives this request's
    // own number: 1 for the first, 2 for the second. The previous ad's loaded info, creative id,
    // watch start and level are already cleared.
    void TrackFirebaseEvent(const AdRequestEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_load"; its Lumarel output sends nothing.
class AdLoadedEventHandler final
    : public EventHandler<AdLoadedEvent, IDebugEventHandler, IFirebaseEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const AdLoadedEvent& e, const AnalyticsContext& analyticsContext) override;
    // GetLoadedAd already returns this event's ad here, while GetRequestStartTime still holds the
    // time of the last request, or 0.0 if there was none.
    void TrackFirebaseEvent(const AdLoadedEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    void TrackLumarelEvent(const AdLoadedEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "ad_{0}_first_load", with the parameters of "ad_{0}_load".
class AdFirstLoadEventHandler final : public EventHandler<AdFirstLoadEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdFirstLoadEvent& e, const AnalyticsContext& analyticsContext) override;
    // This event leaves the ad context untouched, so GetLoadedAd gives only what an AdLoadedEvent
    // stored earlier, or nothing.
    void TrackFirebaseEvent(const AdFirstLoadEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_load_error".
class AdLoadFailedEventHandler final
    : public EventHandler<AdLoadFailedEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdLoadFailedEvent& e, const AnalyticsContext& analyticsContext) override;
    // A failed load changes no ad context: start time and count are still those of the last
    // request.
    void TrackFirebaseEvent(const AdLoadFailedEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_block", named after the screening's ad format.
class AdLoadBlockEventHandler final : public EventHandler<AdLoadBlockEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    /// The ad type whose context a block of this format reads.
    static AdType ToAdType(sdk::AppHarbrAdFormat adFormat);

    void TrackDebugEvent(const AdLoadBlockEvent& e, const AnalyticsContext& analyticsContext) override;
    // The event carries a screening format instead of an AdType, so ToAdType has to supply the key
    // for per-type context.
    void TrackFirebaseEvent(const AdLoadBlockEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_potential".
class AdPotentialHandler final : public EventHandler<AdPotentialEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdPotentialEvent& e, const AnalyticsContext& analyticsContext) override;
    // The level travels in the event itself; the service does not copy it into AdsContext.
    void TrackFirebaseEvent(const AdPotentialEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_start".
class AdStartEventHandler final : public EventHandler<AdStartEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdStartEvent& e, const AnalyticsContext& analyticsContext) override;
    // GetAdWatchStartTime already holds the start of this ad, and keeps it until the type's next
    // start or request.
    void TrackFirebaseEvent(const AdStartEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_{0}_nofill", and the Lumarel "int_nofill" for an interstitial.
class AdNoFillEventHandler final
    : public EventHandler<AdNoFillEvent, IDebugEventHandler, IFirebaseEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const AdNoFillEvent& e, const AnalyticsContext& analyticsContext) override;
    void TrackFirebaseEvent(const AdNoFillEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    void TrackLumarelEvent(const AdNoFillEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "ad_impression", "ad_{0}_impression" and "ad_revenue"; Adjust's ad revenue.
class AdRevenuePaidEventHandler final
    : public EventHandler<AdRevenuePaidEvent, IDebugEventHandler, IFirebaseEventHandler, IAdjustEventHandler> {
public:
    /// Always before the kit is ready; afterwards as the app's flags say.
    static bool SendAdRevenue();

    void TrackDebugEvent(const AdRevenuePaidEvent& e, const AnalyticsContext& analyticsContext) override;
    void TrackFirebaseEvent(const AdRevenuePaidEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    // Runs inside Adjust's reply on whether it is enabled, so it reads the live context as it
    // stands then, not a copy taken with the event.
    void TrackAdjustEvent(const AdRevenuePaidEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// The Lumarel "int_shown" or "rew_shown", whether or not the ad succeeded.
class AdShownEventHandler final : public EventHandler<AdShownEvent, IDebugEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const AdShownEvent& e, const AnalyticsContext& analyticsContext) override;
    // The last watched request id has been set to the current request count by now, for an
    // unsuccessful ad too.
    void TrackLumarelEvent(const AdShownEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "ad_reward_complete".
class AdRewardReceivedEventHandler final : public EventHandler<AdRewardCompleteEvent, IFirebaseEventHandler> {
public:
    void TrackFirebaseEvent(const AdRewardCompleteEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "ad_reward_replace".
class AdRewardedReplaceEventHandler final
    : public EventHandler<AdRewardedReplaceEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const AdRewardedReplaceEvent& e, const AnalyticsContext& analyticsContext) override;
    // The event has no ad type, so it offers no key into the per-type context; either network may
    // be absent.
    void TrackFirebaseEvent(const AdRewardedReplaceEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

}  // namespace gobble::velora
