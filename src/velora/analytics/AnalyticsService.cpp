#include "velora/analytics/AnalyticsService.h"

#include "engine/core/Error.h"
#include "sdk/Firebase.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/KitEvents.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

void Handle(const IAnalyticsEvent& event) {
    sdk::IFirebase& firebase = sdk::Get<sdk::IFirebase>();
    if (const auto* load = dynamic_cast<const SubsystemLoadEvent*>(&event)) {
        firebase.LogEvent("subsystem_load", {{"subsystem_name", load->SubsystemName}});
    } else if (dynamic_cast<const FirstGameStartEvent*>(&event)) {
        firebase.LogEvent("first_game_start", {});
    } else if (const auto* start = dynamic_cast<const GameStartEvent*>(&event)) {
        firebase.LogEvent("game_start", {{"session_id", std::int64_t{start->SessionId}}});
    } else if (const auto* update = dynamic_cast<const AppConfigUpdateEvent*>(&event)) {
        firebase.LogEvent("app_config_update", {{"previous_config_version", update->PreviousVersion}});
    } else if (const auto* failure = dynamic_cast<const VeloraExceptionEvent*>(&event)) {
        firebase.LogEvent("velora_exception", {{"message", failure->Message}});
    }
}

}  // namespace

AnalyticsService::AnalyticsService(const std::vector<CpaEvent>&, const std::string&, const std::string&,
                                   const std::string&, std::shared_ptr<IUAService> uaService)
    : _uaService(std::move(uaService)) {}

void AnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    if (!_handlers.emplace(eventHandler->EventType(), eventHandler).second) {
        throw ArgumentError(std::string("Event handler already registered for ") + eventHandler->EventType().name());
    }
}

void AnalyticsService::Track(TrackedEvent tracked) {
    Velora::Threading().ExecuteOnMainThread([this, tracked = std::move(tracked)] {
        _eventsQueue.push_back(tracked);
        if (!Velora::Initialized() || !FirebaseEventBuilder::FirebaseReady) return;
        for (const TrackedEvent& pending : std::exchange(_eventsQueue, {})) Handle(*pending.event);
    });
}

}  // namespace gobble::velora
