#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/LoadTimeInfoEvent.h"

namespace gobble::velora {

/// The engine reached one of its load phases; reported once the analytics service exists.
struct UnityLoadEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    UnityLoadEvent(std::string phase, float processTime, float activityTime, double unityTime)
        : LoadTimeInfoEvent(processTime, activityTime), Phase(std::move(phase)), UnityTime(unityTime) {}

    std::string Phase;
    double UnityTime;  // real seconds since start-up when it was reported
};

/// A subsystem has finished starting.
struct SubsystemLoadEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    /// Finished now.
    SubsystemLoadEvent(std::string subsystemName, std::string subsystemVersion, float startProcessTime)
        : SubsystemName(std::move(subsystemName)),
          SubsystemVersion(std::move(subsystemVersion)),
          StartProcessTime(startProcessTime) {}
    SubsystemLoadEvent(std::string subsystemName, std::string subsystemVersion, float startProcessTime,
                       float finishProcessTime, float finishProcessTimeActivity)
        : LoadTimeInfoEvent(finishProcessTime, finishProcessTimeActivity),
          SubsystemName(std::move(subsystemName)),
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

    int SessionId;       // the launch counter, 1 at the first launch
    bool IsLocalConfig;  // a local copy of the remote configuration was applied
};

/// The configuration's version is not that of the launch before.
struct AppConfigUpdateEvent final : IAnalyticsEvent {
    explicit AppConfigUpdateEvent(std::string previousVersion) : PreviousVersion(std::move(previousVersion)) {}

    std::string PreviousVersion;
};

/// Firebase has reported a failure.
struct FirebaseExceptionEvent final : IAnalyticsEvent, LoadTimeInfoEvent {
    explicit FirebaseExceptionEvent(std::string message) : Message(std::move(message)) {}

    std::string Message;
};

/// The kit has logged an error.
class VeloraExceptionEvent final : public IAnalyticsEvent {
public:
    class EventHandler;

    VeloraExceptionEvent(std::exception_ptr cause, std::string message)
        // NOLINTNEXTLINE(bugprone-throw-keyword-missing): the cause is kept for the report, not thrown
        : _cause(std::move(cause)), _message(std::move(message)) {}

    /// The one handler of these records, made at the first call.
    static const std::shared_ptr<IAnalyticsEventHandler>& Handler();

    const std::exception_ptr& Cause() const { return _cause; }  // may be null
    const std::string& Message() const { return _message; }     // may be empty

private:
    std::exception_ptr _cause;
    std::string _message;
};

/// A goal of the remote configuration has been reached; Adjust knows it by the key.
class CpaAnalyticsEvent final : public IAnalyticsEvent {
public:
    class EventHandler;

    explicit CpaAnalyticsEvent(std::string eventKey) : _eventKey(std::move(eventKey)) {}

    /// The one handler of these records, made at the first call.
    static const std::shared_ptr<IAnalyticsEventHandler>& Handler();

    const std::string& EventKey() const { return _eventKey; }  // an Adjust event token

private:
    std::string _eventKey;
};

/// An action of a purchase listener. Nothing tracks it yet, and no handler serves it.
struct PurchaseAdditionalListenerActionEvent final : IAnalyticsEvent {
    explicit PurchaseAdditionalListenerActionEvent(std::string actionName) : ActionName(std::move(actionName)) {}

    std::string ActionName;
};

}  // namespace gobble::velora
