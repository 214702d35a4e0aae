/*
 * Records that carry consent and mediation facts to the analytics handlers. Each is an
 * IAnalyticsEvent, so the service can track it, and a LoadTimeInfoEvent, so its handler can add
 * the load time to the report. The constructors take strings and lists by value and move them into
 * the fields, so an event owns its data and stays valid while the service holds it back or moves
 * it to another thread.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/Consent.h"
#include "sdk/MaxRecords.h"
#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/LoadTimeInfoEvent.h"

namespace gobble::velora {

/// The consent status is known.
struct ConsentStatusEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    explicit ConsentStatusEvent(sdk::ConsentStatus status) : Status(status) {}

    // Stays the SDK's enum until the handler turns it into text for the report.
    sdk::ConsentStatus Status;
};

/// The consent form is shown.
struct ConsentShowEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    explicit ConsentShowEvent(std::string consentType) : ConsentType(std::move(consentType)) {}

    std::string ConsentType;
};

/// The consent form has been answered.
struct ConsentActionEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    // Consent type and action are both strings, so a call with the two swapped still compiles. The
    // consent type comes first.
    ConsentActionEvent(std::string consentType, std::string action, double duration)
        : ConsentType(std::move(consentType)), Action(std::move(action)), Duration(duration) {}

    std::string ConsentType;
    std::string Action;
    double Duration;
};

/// The consent update or the consent form has failed.
struct ConsentErrorEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    // The consent type is third here, not first as in ConsentActionEvent. The initializers follow
    // the order of the fields, which is the order in which C++ runs them.
    ConsentErrorEvent(std::string type, int errorCode, std::string consentType, double duration, std::string message)
        : Type(std::move(type)),
          ErrorCode(errorCode),
          ConsentType(std::move(consentType)),
          Duration(duration),
          Message(std::move(message)) {}

    std::string Type;
    // Reported as it is; zero gets no special treatment.
    int ErrorCode;
    std::string ConsentType;
    double Duration;
    std::string Message;
};

/// The app-tracking status is known.
struct ConsentAttStatusEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    // Takes text instead of an enum, so the creator's spelling is what reaches Firebase.
    explicit ConsentAttStatusEvent(std::string status) : Status(std::move(status)) {}

    std::string Status;
};

/// The app-tracking prompt is shown.
struct ConsentAttShowEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    explicit ConsentAttShowEvent(std::string consentType) : ConsentType(std::move(consentType)) {}

    std::string ConsentType;
};

/// The app-tracking prompt has been answered.
struct ConsentAttActionEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    ConsentAttActionEvent(std::string consentType, std::string action, double duration)
        : ConsentType(std::move(consentType)), Action(std::move(action)), Duration(duration) {}

    std::string ConsentType;
    std::string Action;
    double Duration;
};

/// The mediation has started.
struct ApplovinMaxInitEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    ApplovinMaxInitEvent(std::string version, std::vector<sdk::MediatedNetworkInfo> availableMediatedNetworks)
        : Version(std::move(version)), AvailableMediatedNetworks(std::move(availableMediatedNetworks)) {}

    std::string Version;
    // May be empty, in which case the handler reports zero for each status.
    std::vector<sdk::MediatedNetworkInfo> AvailableMediatedNetworks;
};

}  // namespace gobble::velora
