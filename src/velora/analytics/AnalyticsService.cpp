/*
 * Delivers analytics events to their handlers, with one handler for each event type. Track moves
 * an event to the main thread, where it waits in a queue until the kit is initialized; the first
 * event to arrive after that has the queue handled before it. Handle numbers the event, lets
 * UpdateContexts record what it changes, then offers it to each output its handler implements, so
 * outputs see the updated context. Adjust's output runs from a callback that keeps its own hold on
 * handler, event and context. A std::exception from one output is logged and does not stop the
 * next.
 */
#include "velora/analytics/AnalyticsService.h"

#include <climits>
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "sdk/Firebase.h"
#include "velora/analytics/AdEventHandlers.h"
#include "velora/analytics/ConsentEventHandlers.h"
#include "velora/analytics/CpaEventsService.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/KitEventHandlers.h"
#include "velora/analytics/LevelEventHandlers.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/Exceptions.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

constexpr const char* kOrigin = AnalyticsServiceConfig::LoggerOrigin;

ILoggerService& Logger() {
    return Velora::Logger();
}

// Does nothing until Firebase is ready and while Crashlytics collection is off. An event with
// neither message nor cause records nothing.
void RecordInCrashlytics(const VeloraExceptionEvent& e) {
    if (!FirebaseEventBuilder::FirebaseReady) return;
    sdk::IFirebase& firebase = sdk::Get<sdk::IFirebase>();
    if (!firebase.IsCrashlyticsCollectionEnabled()) return;
    if (!e.Message().empty()) {
        firebase.CrashlyticsLog("Error [" + e.Message() + "]");
        firebase.RecordException(e.Message(), e.Cause() ? std::optional(MessageOf(e.Cause())) : std::nullopt);
    } else if (e.Cause()) {
        // With no message of its own, the event is recorded under its cause's message, so the
        // cause is not passed a second time.
        firebase.RecordException(MessageOf(e.Cause()), std::nullopt);
    }
}

}  // namespace

std::string FullTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    // A name that cannot be demangled is returned in its raw form, so log texts still identify the
    // type.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

AnalyticsService::AnalyticsService(const std::vector<CpaEvent>& cpaEvents, const std::string& currentConfigVersion,
                                   const std::string& initialConfigVersion, const std::string& buildId,
                                   std::shared_ptr<IUAService> uaService)
    : _analyticsContext(std::make_shared<AnalyticsContext>(currentConfigVersion, initialConfigVersion, buildId)),
      _uaService(std::move(uaService)),
      _threading(Velora::Threading()) {
    // The CPA service receives a reference to this object while the constructor is still running
    // and no handler is registered yet.
    _cpaEventsService = std::make_unique<CpaEventsService>(*this, cpaEvents);

    const std::shared_ptr<IAnalyticsEventHandler> handlers[] = {
        std::make_shared<UnityLoadEventHandler>(),
        std::make_shared<SubsystemLoadEventHandler>(),
        std::make_shared<FirstGameStartEventHandler>(),
        std::make_shared<GameStartEventHandler>(),
        std::make_shared<LevelStartEventHandler>(),
        std::make_shared<LevelRestartEventHandler>(),
        std::make_shared<LevelCompleteEventHandler>(),
        std::make_shared<LevelFailEventHandler>(),
        std::make_shared<AdLoadedEventHandler>(),
        std::make_shared<AdLoadBlockEventHandler>(),
        std::make_shared<AdLoadFailedEventHandler>(),
        std::make_shared<AdNoFillEventHandler>(),
        std::make_shared<AdRequestEventHandler>(),
        std::make_shared<AdRevenuePaidEventHandler>(),
        std::make_shared<AdShownEventHandler>(),
        std::make_shared<AdStartEventHandler>(),
        std::make_shared<AdRewardReceivedEventHandler>(),
        std::make_shared<ConsentStatusEventHandler>(),
        std::make_shared<ConsentShowEventHandler>(),
        std::make_shared<ConsentErrorEventHandler>(),
        std::make_shared<ConsentActionEventHandler>(),
        std::make_shared<ConsentAttStatusEventHandler>(),
        std::make_shared<ConsentAttShowEventHandler>(),
        std::make_shared<ConsentAttActionEventHandler>(),
        std::make_shared<FirebaseExceptionEventHandler>(),
        std::make_shared<ApplovinMaxInitStatusEventHandler>(),
        CpaAnalyticsEvent::Handler(),
        VeloraExceptionEvent::Handler(),
        std::make_shared<AdFirstLoadEventHandler>(),
        std::make_shared<AdPotentialHandler>(),
        std::make_shared<AdRewardedReplaceEventHandler>(),
        std::make_shared<AppConfigUpdateHandler>(),
    };
    // Registration comes before the load reports at the end of the constructor, since an event
    // without a handler is only logged as a warning. A second handler for the same event type
    // throws and ends the construction.
    for (const auto& handler : handlers) RegisterEventHandler(handler);

    try {
        StartAdjust();
    } catch (const std::exception&) {
        // Analytics goes on without Adjust's id; its events still ask whether Adjust is enabled.
        Logger().LogError(kOrigin, "Failure while starting adjust", std::current_exception());
    }
    ReportSystemLoadTracking();
}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    // The type is read before the pointer is moved into the map, because the handler cannot be
    // asked afterwards.
    const std::type_index type = eventHandler->EventType();
    if (!_handlers.emplace(type, std::move(eventHandler)).second) {
        throw ArgumentError("Event handler already registered for " + FullTypeName(type));
    }
}

void AnalyticsService::Track(TrackedEvent tracked) {
    // The closure owns the event but holds only a plain pointer to the service, so the service
    // must outlive the work it posts.
    _threading.ExecuteOnMainThread([this, tracked = std::move(tracked)] { OnMainThread(tracked); });
}

void AnalyticsService::OnMainThread(const TrackedEvent& tracked) {
    // Catches at the level of one event, so a failure in the context update or the lookup does not
    // keep the rest of the queue from being handled.
    const auto guardedHandle = [this](const TrackedEvent& each) {
        try {
            Handle(each);
        } catch (const std::exception&) {
            // This event alone is lost; the others are handled all the same.
            LogFailure(each, "TrackEvent error");
        }
    };
    const std::scoped_lock lock(_eventsQueueLock);
    if (!Velora::Initialized()) {
        // Nothing is numbered or written to the context yet; that happens when the event leaves
        // the queue, so times taken there are those of the handling.
        _eventsQueue.push_back(tracked);
        return;
    }
    // The queue is emptied before its events are handled, so none is handled twice. With A and B
    // waiting when C arrives, the order is A, B, C.
    for (const TrackedEvent& pending : std::exchange(_eventsQueue, {})) guardedHandle(pending);
    guardedHandle(tracked);
}

void AnalyticsService::Handle(const TrackedEvent& tracked) {
    int& eventId = _analyticsContext->SessionContext.SessionEventId;
    // Stops at INT_MAX, as a signed overflow would be undefined. The number is taken before
    // anything else, so events that only update the context, or have no handler, use one up too.
    if (eventId < INT_MAX) ++eventId;
    // True means the event existed only to change the context, so the missing handler is no reason
    // for a warning.
    if (tracked.event && UpdateContexts(*tracked.event)) return;

    const auto found = _handlers.find(tracked.type);
    if (found == _handlers.end()) {
        Logger().LogWarning(kOrigin, fmt::format("No event handler found for [{}]", FullTypeName(tracked.type)));
        return;
    }
    const std::shared_ptr<IAnalyticsEventHandler>& handler = found->second;
    const IAnalyticsEvent& e = *tracked.event;
    const AnalyticsContext& context = *_analyticsContext;

    if (Velora::IsDebugDevice()) {
        // The handler is stored by its common base, so a cast finds out whether it has this
        // output; a null result just skips it. The outputs below are chosen in the same way.
        if (auto* debug = dynamic_cast<sinks::IDebug*>(handler.get())) {
            SafeInvoke(
                tracked, [&] { debug->TrackDebug(e, context); }, "tracking debug event");
        }
    }
    if (auto* firebase = dynamic_cast<sinks::IFirebase*>(handler.get())) {
        SafeInvoke(
            tracked, [&] { firebase->TrackFirebase(e, context, tracked.extender); }, "tracking firebase event");
    }
    if (auto* lumarel = dynamic_cast<sinks::ILumarel*>(handler.get())) {
        SafeInvoke(
            tracked, [&] { lumarel->TrackLumarel(e, context); }, "tracking lumarel event");
    }
    TrackAdjust(handler, tracked);
}

// Must run before the outputs, which read the values set here. The result is true for the two
// events that end here and false for those that go on to a handler.
bool AnalyticsService::UpdateContexts(const IAnalyticsEvent& e) {
    AnalyticsContext& context = *_analyticsContext;
    AdsContext& ads = context.AdsContext;
    if (const auto* failure = dynamic_cast<const VeloraExceptionEvent*>(&e)) {
        RecordInCrashlytics(*failure);
    } else if (const auto* start = dynamic_cast<const GameStartEvent*>(&e)) {
        // Restarts the numbering with the game start itself: if three events came before it, it
        // enters as 4 and is sent as 1, and the next event gets 2.
        context.SessionContext.SessionEventId = 1;
        context.SessionContext.SessionId = start->SessionId;
    } else if (const auto* complete = dynamic_cast<const LevelCompleteEvent*>(&e)) {
        _cpaEventsService->TrackLevelComplete(complete->LevelContext.LevelNumber);
    } else if (const auto* levelStart = dynamic_cast<const LevelStartEvent*>(&e)) {
        // Starting the same level again overwrites its time, so durations count from the latest
        // start.
        context.ProgressionContext.LevelsStartTime[levelStart->LevelContext.ToKey()] = Time::RealtimeSinceStartup();
    } else if (const auto* request = dynamic_cast<const AdRequestEvent*>(&e)) {
        const AdType type = request->AdvertisementType;
        ads.IncrementAdRequestCount(type);
        ads.SetRequestStartTime(type, static_cast<float>(Time::RealtimeSinceStartup()));
        // What belonged to the previous ad is dropped, so an event for the new request cannot
        // report it. The request count and the last watched id stay. A level context has to arrive
        // after the request to be kept.
        ads.ClearLoadedAd(type);
        ads.ClearCreativeReviewId(type);
        ads.ClearAdWatchStartTime(type);
        ads.ClearLevelContext(type);
    } else if (const auto* shown = dynamic_cast<const AdShownEvent*>(&e)) {
        // Only a successful ad counts for CPA, but the watched id moves on either way. If request
        // 3 was shown and request 4 is then made, the count is 4 and the last watched id stays 3
        // until the next ad is shown.
        if (shown->Success) _cpaEventsService->TrackAdImpression(shown->AdvertisementType);
        ads.SetLastWatchedAdRequestId(shown->AdvertisementType, ads.GetRequestCount(shown->AdvertisementType));
    } else if (const auto* review = dynamic_cast<const AdReviewCreativeIdGeneratedEvent*>(&e)) {
        ads.SetCreativeReviewId(review->AdType, review->CreativeId);
        return true;
    } else if (const auto* level = dynamic_cast<const ShowAdsLevelContextEvent*>(&e)) {
        ads.SetLevelContext(level->AdvertisementType, level->LevelContext);
        return true;
    } else if (const auto* adStart = dynamic_cast<const AdStartEvent*>(&e)) {
        ads.SetAdWatchStartTime(adStart->AdvertisementType, Time::RealtimeSinceStartup());
    } else if (const auto* loaded = dynamic_cast<const AdLoadedEvent*>(&e)) {
        ads.SetLoadedAd(loaded->AdvertisementType, loaded->MaxSdkAdInfo);
    }
    return false;
}

void AnalyticsService::TrackAdjust(const std::shared_ptr<IAnalyticsEventHandler>& handler,
                                   const TrackedEvent& tracked) {
    // Adjust is asked whether it is enabled only for handlers that have an Adjust output.
    if (!dynamic_cast<sinks::IAdjust*>(handler.get())) return;
    SafeInvoke(
        tracked,
        [&] {
            // The answer comes through a callback, so handler, event and context are captured by
            // value. The shared pointers keep handler and context alive without the service, which
            // is not captured.
            sdk::Get<sdk::IAdjust>().IsEnabled([handler, tracked, context = _analyticsContext](bool enabled) {
                if (!enabled) {
                    Logger().LogError(kOrigin, "Adjust disabled");
                    return;
                }
                // The cast to a reference would throw on a mismatch, but the check at the top has
                // already established that this handler has the interface.
                auto& adjust = dynamic_cast<sinks::IAdjust&>(*handler);
                // Needs its own guard: the outer one covers only the call to IsEnabled and has
                // ended if the callback runs later.
                SafeInvoke(
                    tracked, [&] { adjust.TrackAdjust(*tracked.event, *context); }, "tracking adjust event");
            });
        },
        "tracking adjust event");
}

// Catches only exceptions derived from std::exception; anything else passes through to the caller.
void AnalyticsService::SafeInvoke(const TrackedEvent& tracked, const std::function<void()>& action,
                                  const char* failureContextDescription) {
    try {
        action();
    } catch (const std::exception&) {
        LogFailure(tracked, fmt::format("Failure while {}", failureContextDescription));
    }
}

// Call it only inside a catch block, since it takes the error from std::current_exception, which
// is null elsewhere.
void AnalyticsService::LogFailure(const TrackedEvent& tracked, const std::string& message) {
    // Once the kit is ready, every error becomes an exception event: one that failed to be sent would make another,
    // and so on without end.
    if (tracked.type == typeid(VeloraExceptionEvent)) {
        Logger().LogWarning(kOrigin, fmt::format("{} {}", message, MessageOf(std::current_exception())));
    } else {
        Logger().LogError(kOrigin, message, std::current_exception());
    }
}

void AnalyticsService::ReportSystemLoadTracking() {
    using Tracking = SystemLoadTracking;
    // Each entry holds the phase name, its process time and its activity time, in the order the
    // loop unpacks them.
    const std::tuple<const char*, float, float> phases[] = {
        {"SubsystemRegistration", Tracking::SubsystemRegistration, Tracking::SubsystemRegistrationActivity},
        {"AfterAssembliesLoaded", Tracking::AfterAssembliesLoaded, Tracking::AfterAssembliesLoadedActivity},
        {"BeforeSplashScreen", Tracking::BeforeSplashScreen, Tracking::BeforeSplashScreenActivity},
        {"RuntimeInitialized", Tracking::RuntimeInitialized, Tracking::RuntimeInitializedActivity},
    };
    for (const auto& [phase, processTime, activityTime] : phases) {
        // The last argument is the time of this report, read anew for each phase, not the time at
        // which the phase took place.
        TrackEvent(UnityLoadEvent(phase, processTime, activityTime, Time::RealtimeSinceStartup()));
    }
    TrackEvent(SubsystemLoadEvent("Lumarel", "", Tracking::LumarelInitStarted, Tracking::LumarelInitialized,
                                  Tracking::LumarelInitializedActivity));
}

}  // namespace gobble::velora
