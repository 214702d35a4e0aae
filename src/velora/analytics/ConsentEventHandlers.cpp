/*
 * Turns consent and mediation-start events into Firebase events. The consent handlers get a
 * builder from Begin with the shared parameters filled in, add the fields of their own event and
 * finish with LogEvent. The mediation handler builds its chain itself and also writes a debug
 * line. No handler here keeps state between calls: the data comes from the event, the contexts and
 * the extender passed in.
 */
#include "velora/analytics/ConsentEventHandlers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

/// Game and session context, locale and load time: what every consent event begins with.
FirebaseEventBuilder Begin(const char* name, const LoadTimeInfoEvent& e, const AnalyticsContext& context,
                           const EventExtender& extender) {
    // The event arrives as its LoadTimeInfoEvent part, which lets one function serve the different
    // consent events. The builder is returned by value, so the caller can go on with the chain.
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle(name, extender);
    builder.WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .WithLocaleInfo()
        .LoadTimeInfo(e);
    return builder;
}

// Compares the status member of each network with the one asked for. Two started networks and one
// failed give 2 for InitializedSuccess; an empty list gives 0. The cast narrows the library's
// wider count type to int.
int CountWith(const std::vector<sdk::MediatedNetworkInfo>& networks, sdk::NetworkInitializationStatus status) {
    return static_cast<int>(std::ranges::count(networks, status, &sdk::MediatedNetworkInfo::initializationStatus));
}

}  // namespace

void ConsentStatusEventHandler::TrackFirebaseEvent(const ConsentStatusEvent& e, const AnalyticsContext& context,
                                                   const EventExtender& extender) {
    // The name is worked out once and used twice, so the Firebase parameter and the logger's key
    // cannot differ.
    const std::string status = EnumName(e.Status);
    Begin("consent_cmp_status", e, context, extender).AddParameter("cmp_status", status).LogEvent();
    // Runs after the event has been logged, so an exception from the chain above leaves the key as
    // it was.
    Velora::Logger().SetCustomKey("CMP", status);
}

void ConsentShowEventHandler::TrackFirebaseEvent(const ConsentShowEvent& e, const AnalyticsContext& context,
                                                 const EventExtender& extender) {
    Begin("consent_cmp_show", e, context, extender).AddParameter("consent_type", e.ConsentType).LogEvent();
}

void ConsentErrorEventHandler::TrackFirebaseEvent(const ConsentErrorEvent& e, const AnalyticsContext& context,
                                                  const EventExtender& extender) {
    // Type and ConsentType are both strings, so swapping them here would still compile; only the
    // parameter names keep them apart.
    Begin("consent_cmp_error", e, context, extender)
        .AddParameter("consent_type", e.ConsentType)
        .AddParameter("error_type", e.Type)
        .AddParameter("error_code", e.ErrorCode)
        .AddParameter("error_message", e.Message)
        .AddParameter("duration", e.Duration)
        .LogEvent();
}

void ConsentActionEventHandler::TrackFirebaseEvent(const ConsentActionEvent& e, const AnalyticsContext& context,
                                                   const EventExtender& extender) {
    // The duration goes out as the event holds it. Nothing is converted here, so its unit is
    // settled where the event is created.
    Begin("consent_cmp_action", e, context, extender)
        .AddParameter("consent_type", e.ConsentType)
        .AddParameter("action", e.Action)
        .AddParameter("duration", e.Duration)
        .LogEvent();
}

void ConsentAttStatusEventHandler::TrackFirebaseEvent(const ConsentAttStatusEvent& e, const AnalyticsContext& context,
                                                      const EventExtender& extender) {
    // This status is text already and needs no EnumName, unlike the one in ConsentStatusEvent.
    Begin("consent_att_status", e, context, extender).AddParameter("att_status", e.Status).LogEvent();
}

void ConsentAttShowEventHandler::TrackFirebaseEvent(const ConsentAttShowEvent& e, const AnalyticsContext& context,
                                                    const EventExtender& extender) {
    // Sends the same parameter as "consent_cmp_show"; the event name alone tells the form from the
    // prompt.
    Begin("consent_att_show", e, context, extender).AddParameter("consent_type", e.ConsentType).LogEvent();
}

void ConsentAttActionEventHandler::TrackFirebaseEvent(const ConsentAttActionEvent& e, const AnalyticsContext& context,
                                                      const EventExtender& extender) {
    // Mirrors the parameters of "consent_cmp_action", but the two lists are separate, so a
    // parameter added to one has to be added to the other by hand.
    Begin("consent_att_action", e, context, extender)
        .AddParameter("consent_type", e.ConsentType)
        .AddParameter("action", e.Action)
        .AddParameter("duration", e.Duration)
        .LogEvent();
}

// Gives only the total, whatever the status of each network; the Firebase event splits it up.
void ApplovinMaxInitStatusEventHandler::TrackDebugEvent(const ApplovinMaxInitEvent& e, const AnalyticsContext&) {
    Log::Info("ApplovinMaxInit with [{}] mediated networks", e.AvailableMediatedNetworks.size());
}

void ApplovinMaxInitStatusEventHandler::TrackFirebaseEvent(const ApplovinMaxInitEvent& e,
                                                           const AnalyticsContext& context,
                                                           const EventExtender& extender) {
    using Status = sdk::NetworkInitializationStatus;
    const std::vector<sdk::MediatedNetworkInfo>& networks = e.AvailableMediatedNetworks;
    // Does not use Begin, which would add the locale to this event as well.
    FirebaseEventBuilder::Handle("maxsdk_init", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .LoadTimeInfo(e)
        .AddParameter("maxsdk_version", e.Version)
        .AddParameter("networks_init_success", CountWith(networks, Status::InitializedSuccess))
        .AddParameter("networks_init_failure", CountWith(networks, Status::InitializedFailure))
        .AddParameter("networks_not_initialized", CountWith(networks, Status::NotInitialized))
        .AddParameter("networks_initializing", CountWith(networks, Status::Initializing))
        .LogEvent();
}

}  // namespace gobble::velora
