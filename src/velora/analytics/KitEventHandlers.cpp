/*
 * Turns the kit's records into Firebase events, debug log lines and, for a game start, one Lumarel
 * event. The Firebase methods share one shape: start a builder with the event's name and extender,
 * append values from the record and the contexts, and finish with LogEvent, which sends or queues.
 * The user id, consent status and build information are instead read from shared kit state when
 * the handler runs, so they may be newer than the record. Whatever LogEvent throws passes through
 * to the caller.
 */
#include "velora/analytics/KitEventHandlers.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/BuildInfoService.h"
#include "velora/core/Velora.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

std::string UserId() {
    return Preferences::GetString(SystemLoadTracking::UserIdKey);
}

struct CauseFacts {
    std::string type;
    std::string message;
    std::string stackTrace;
};

// Rethrowing gives access to the exception behind the pointer, which must not be null; the caller
// checks that first. A std::runtime_error caught as std::exception is still named by its own type.
// Only Error brings a stack trace, and a thrown int, for instance, ends up as "unknown".
CauseFacts FactsOf(const std::exception_ptr& cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const Error& error) {
        return {FullTypeName(typeid(error)), error.what(), error.Trace().ToString()};
    } catch (const std::exception& error) {
        return {FullTypeName(typeid(error)), error.what(), ""};
    } catch (...) {
        return {"unknown", "", ""};
    }
}

}  // namespace

// Leaves the context out: WithSessionContext would add a second unity_time beside the record's
// own, which was taken when the phase was reported.
void UnityLoadEventHandler::TrackFirebaseEvent(const UnityLoadEvent& e, const AnalyticsContext&,
                                               const EventExtender& extender) {
    FirebaseEventBuilder::Handle("unity_load", extender)
        .LoadTimeInfo(e)
        .AddParameter("phase", e.Phase)
        .WithUnityVersion()
        .AddParameter("unity_time", e.UnityTime)
        .LogEvent();
}

void SubsystemLoadEventHandler::TrackDebugEvent(const SubsystemLoadEvent& e, const AnalyticsContext&) {
    Log::Info("SubsystemLoadEvent SubsystemName:{} SubsystemVersion:{} SubsystemLoadDuration:{}", e.SubsystemName,
              e.SubsystemVersion, e.ProcessTime - e.StartProcessTime);
}

void SubsystemLoadEventHandler::TrackFirebaseEvent(const SubsystemLoadEvent& e, const AnalyticsContext& context,
                                                   const EventExtender& extender) {
    // Until a consent status is known, cmp_status goes out without a value, while att_status is
    // fixed.
    const std::optional<sdk::ConsentStatus>& consent = SystemLoadTracking::ConsentStatus;
    FirebaseEventBuilder::Handle("subsystem_load", extender)
        .WithSessionContext(context.SessionContext)
        .LoadTimeInfo(e)
        .ConsentInfo(consent ? std::optional<std::string>(EnumName(*consent)) : std::nullopt, "not_required")
        .AddParameter("subsystem_name", e.SubsystemName)
        .AddParameter("subsystem_version", e.SubsystemVersion)
        .AddParameter("duration", static_cast<double>(e.ProcessTime) - e.StartProcessTime)
        .LogEvent();
}

void FirstGameStartEventHandler::TrackDebugEvent(const FirstGameStartEvent&, const AnalyticsContext&) {
    Log::Info("FirstGameStartEvent");
}

void FirstGameStartEventHandler::TrackFirebaseEvent(const FirstGameStartEvent& e, const AnalyticsContext& context,
                                                    const EventExtender& extender) {
    FirebaseEventBuilder::Handle("first_game_start", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .LoadTimeInfo(e)
        .AddParameter("velora_user_id", UserId())
        .LogEvent();
}

void GameStartEventHandler::TrackDebugEvent(const GameStartEvent& e, const AnalyticsContext&) {
    Log::Info("GameStartEvent SessionId:{}", e.SessionId);
}

void GameStartEventHandler::TrackFirebaseEvent(const GameStartEvent& e, const AnalyticsContext& context,
                                               const EventExtender& extender) {
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle("game_start", extender);
    builder.WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .LoadTimeInfo(e)
        .AddParameter("velora_version", Velora::Version)
        .AddParameter("local_config", e.IsLocalConfig)
        .AddParameter("velora_user_id", UserId());
    IBuildInfoService& buildInfo = Velora::BuildInfoService();
    // BuildInfo() is dereferenced only after IsAvailable() has confirmed it; otherwise the
    // parameter is left out.
    if (buildInfo.IsAvailable()) builder.AddParameter("velora_build_id", buildInfo.BuildInfo()->Id);
    builder.LogEvent();
}

void GameStartEventHandler::TrackLumarelEvent(const GameStartEvent&, const AnalyticsContext& context) {
    // Whole seconds as of this call, rounded down: 12.9 becomes 12. With session 3 the body is
    // {"load_time":"12","session_nr":"3"}, where fmt turns the doubled braces into single ones and
    // both values are JSON strings.
    const auto loadTime = static_cast<long long>(std::floor(Time::RealtimeSinceStartup()));
    Lumarel::SendEvent("game_start", fmt::format(R"({{"load_time":"{}","session_nr":"{}"}})", loadTime,
                                                 context.SessionContext.SessionId));
}

// The new version goes out as current_config_version from the game context, next to the previous
// one from the record.
void AppConfigUpdateHandler::TrackFirebaseEvent(const AppConfigUpdateEvent& e, const AnalyticsContext& context,
                                                const EventExtender& extender) {
    FirebaseEventBuilder::Handle("app_config_update", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .AddParameter("previous_config_version", e.PreviousVersion)
        .LogEvent();
}

void FirebaseExceptionEventHandler::TrackDebugEvent(const FirebaseExceptionEvent& e, const AnalyticsContext&) {
    Log::Info("FirebaseException [{}]", e.Message);
}

// Reported through Firebase itself, so an event made before Firebase is ready waits in the
// builder's queue. The debug line does not depend on that.
void FirebaseExceptionEventHandler::TrackFirebaseEvent(const FirebaseExceptionEvent& e, const AnalyticsContext& context,
                                                       const EventExtender& extender) {
    FirebaseEventBuilder::Handle("frbs_exception", extender)
        .WithGameContext(context.GameContext)
        .WithSessionContext(context.SessionContext)
        .LoadTimeInfo(e)
        .AddParameter("message", e.Message)
        .LogEvent();
}

// Message and cause are independent, and each adds its parameters only when the record has it.
void VeloraExceptionEvent::EventHandler::TrackFirebaseEvent(const VeloraExceptionEvent& e,
                                                            const AnalyticsContext& context,
                                                            const EventExtender& extender) {
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle("velora_exception", extender);
    builder.WithGameContext(context.GameContext);
    if (!e.Message().empty()) {
        // The log gets the whole text, while AddParameter cuts the event's copy at 100 characters.
        // Passed as an argument, the text may contain braces without being read as a format.
        Log::Warning("{}", e.Message());
        builder.AddParameter("message", e.Message());
    }
    if (e.Cause()) {
        const CauseFacts cause = FactsOf(e.Cause());
        Log::Warning("{} : {}", cause.type, cause.message);
        builder.AddParameter("cause_type", cause.type)
            .AddParameter("cause_message", cause.message)
            .AddParameter("cause_stack_trace", cause.stackTrace);
    }
    builder.LogEvent();
}

// The handler is never destroyed, so the reference stays valid even while the process exits, and
// racing first calls still make just one. EventHandler here means the nested class, which hides
// the template of the same name.
const std::shared_ptr<IAnalyticsEventHandler>& VeloraExceptionEvent::Handler() {
    static const std::shared_ptr<IAnalyticsEventHandler>& handler =
        *new std::shared_ptr<IAnalyticsEventHandler>(std::make_shared<EventHandler>());
    return handler;
}

}  // namespace gobble::velora
