/*
 * Declares the handlers that report consent and mediation events. Each class names its event type
 * and its outputs as arguments of EventHandler, and those outputs decide which Track methods it
 * overrides. The classes add no fields, so one instance can serve event after event without
 * carrying anything over.
 */
#pragma once

#include "velora/analytics/ConsentEvents.h"
#include "velora/analytics/EventHandler.h"

namespace gobble::velora {

/// "consent_cmp_status"; also keeps the status as the crash reports' key "CMP".
class ConsentStatusEventHandler final : public EventHandler<ConsentStatusEvent, IFirebaseEventHandler> {
public:
    // The contexts come in as const: a handler reads them for its report and leaves updating them
    // to the service.
    void TrackFirebaseEvent(const ConsentStatusEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_cmp_show".
class ConsentShowEventHandler final : public EventHandler<ConsentShowEvent, IFirebaseEventHandler> {
public:
    void TrackFirebaseEvent(const ConsentShowEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_cmp_error".
class ConsentErrorEventHandler final : public EventHandler<ConsentErrorEvent, IFirebaseEventHandler> {
public:
    // The failure's type, code and message travel as parameters, so one event name covers failures
    // of the update and of the form.
    void TrackFirebaseEvent(const ConsentErrorEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_cmp_action".
class ConsentActionEventHandler final : public EventHandler<ConsentActionEvent, IFirebaseEventHandler> {
public:
    // Action and duration are both in the event, so this handler does not depend on a show event
    // having been handled before.
    void TrackFirebaseEvent(const ConsentActionEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_att_status".
class ConsentAttStatusEventHandler final : public EventHandler<ConsentAttStatusEvent, IFirebaseEventHandler> {
public:
    // Sets no logger key, unlike ConsentStatusEventHandler; the app-tracking status goes only into
    // the Firebase event.
    void TrackFirebaseEvent(const ConsentAttStatusEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_att_show".
class ConsentAttShowEventHandler final : public EventHandler<ConsentAttShowEvent, IFirebaseEventHandler> {
public:
    void TrackFirebaseEvent(const ConsentAttShowEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "consent_att_action".
class ConsentAttActionEventHandler final : public EventHandler<ConsentAttActionEvent, IFirebaseEventHandler> {
public:
    void TrackFirebaseEvent(const ConsentAttActionEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "maxsdk_init", with the mediated networks counted by how their start went.
class ApplovinMaxInitStatusEventHandler final
    : public EventHandler<ApplovinMaxInitEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    // Needs IDebugEventHandler among the base's arguments; if that is removed, `override` makes
    // the build fail here instead of leaving a method that is not called.
    void TrackDebugEvent(const ApplovinMaxInitEvent& e, const AnalyticsContext& analyticsContext) override;
    // Each of the four statuses is sent even when its count is zero, so the event has the same
    // parameters for any list of networks.
    void TrackFirebaseEvent(const ApplovinMaxInitEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

}  // namespace gobble::velora
