#pragma once

#include <exception>
#include <string>
#include <utility>

#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/LoadTimeInfoEvent.h"

namespace gobble::velora {

/// A subsystem has finished starting.
struct SubsystemLoadEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    SubsystemLoadEvent(std::string subsystemName, std::string subsystemVersion, float startProcessTime)
        : SubsystemName(std::move(subsystemName)),
          SubsystemVersion(std::move(subsystemVersion)),
          StartProcessTime(startProcessTime) {}

    std::string SubsystemName;
    std::string SubsystemVersion;
    float StartProcessTime;
};

/// The app has been launched for the very first time.
struct FirstGameStartEvent final : IAnalyticsEvent, LoadTimeInfoEvent {};

/// The app has been launched.
struct GameStartEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    GameStartEvent(int sessionId, bool isLocalConfig) : SessionId(sessionId), IsLocalConfig(isLocalConfig) {}

    int SessionId;
    bool IsLocalConfig;
};

/// The configuration's version is not that of the launch before.
struct AppConfigUpdateEvent final : IAnalyticsEvent {
    explicit AppConfigUpdateEvent(std::string previousVersion) : PreviousVersion(std::move(previousVersion)) {}

    std::string PreviousVersion;
};

/// The kit has logged an error.
struct VeloraExceptionEvent final : IAnalyticsEvent {
    VeloraExceptionEvent(std::exception_ptr cause, std::string message)
        : Cause(std::move(cause)), Message(std::move(message)) {}

    std::exception_ptr Cause;  // may be null
    std::string Message;
};

}  // namespace gobble::velora
