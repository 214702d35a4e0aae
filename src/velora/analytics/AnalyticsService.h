#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/Adjust.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/IAnalyticsService.h"
#include "velora/core/RemoteGameConfig.h"

namespace gobble::velora {

class CpaEventsService;
class IThreadingService;
class IUAService;

/// The origin of the analytics service's log lines.
struct AnalyticsServiceConfig {
    static constexpr const char* LoggerOrigin = "AnalyticsService";
};

/// Moves each event to the main thread, holds it back until the kit is ready, updates the contexts from it and hands
/// it to the handler of its type, whose outputs run one by one, each guarded. It also owns the link to Adjust.
class AnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* AdjustAdIdKey = "velora_saved_adjust_id";
    /// Asking for Adjust's id more often in one launch only repeats an answer that is of no use.
    static constexpr int kMaxAdIdRequests = 3;

    /// Main thread. Registers the kit's handlers, starts Adjust and reports the load phases.
    AnalyticsService(const std::vector<CpaEvent>& cpaEvents, const std::string& currentConfigVersion,
                     const std::string& initialConfigVersion, const std::string& buildId,
                     std::shared_ptr<IUAService> uaService);
    ~AnalyticsService() override;

    /// Empty until Adjust has given it; while it is empty a read also asks Adjust, a few times a launch. Any thread.
    std::string AdjustAdId() override;
    /// Main thread; throws `ArgumentError` when the type has a handler already.
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    /// Any thread; returns at once.
    void Track(TrackedEvent tracked) override;

    // Adjust's answers and reports, on Adjust's threads.
    void HandleAdjustAdId(const std::string& adId);
    void HandleSessionSuccess(const sdk::AdjustSessionSuccess& adjustSessionSuccess);
    void HandleAttributionChange(const sdk::AdjustAttribution& attribution);

private:
    void OnMainThread(const TrackedEvent& tracked);
    void Handle(const TrackedEvent& tracked);
    /// True when the handling stops here.
    bool UpdateContexts(const IAnalyticsEvent& e);
    void TrackAdjust(const std::shared_ptr<IAnalyticsEventHandler>& handler, const TrackedEvent& tracked);
    static void SafeInvoke(const TrackedEvent& tracked, const std::function<void()>& action,
                           const char* failureContextDescription);
    /// With the exception that is being handled.
    static void LogFailure(const TrackedEvent& tracked, const std::string& message);

    void StartAdjust();
    void RequestAdjustAdId();
    /// Takes the id and stores it, unless it is the one held or, without `replaces`, one is held already.
    void AcceptAdId(const std::string& adId, bool replaces);
    /// Without asking Adjust.
    std::string CurrentAdId() const;
    void ReportSystemLoadTracking();

    std::map<std::type_index, std::shared_ptr<IAnalyticsEventHandler>> _handlers;
    std::recursive_mutex _eventsQueueLock;
    std::vector<TrackedEvent> _eventsQueue;               // until the kit is ready
    std::shared_ptr<AnalyticsContext> _analyticsContext;  // shared with Adjust's answers that are still to come
    std::unique_ptr<CpaEventsService> _cpaEventsService;
    std::shared_ptr<IUAService> _uaService;
    IThreadingService& _threading;

    mutable std::mutex _adjustAdIdMutex;
    std::string _adjustAdId;
    std::atomic<int> _adIdRequests = 0;
};

}  // namespace gobble::velora
