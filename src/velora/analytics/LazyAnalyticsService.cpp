/*
 * Calls go to whichever service the shared pointer names: at first a store that queues handlers
 * and events, then the service given to Initialize. Each forwarding method takes its own copy of
 * the pointer under the lock and calls through it once the lock is released.
 */
#include "velora/analytics/LazyAnalyticsService.h"

namespace gobble::velora {

void StoreOnlyAnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    EventHandlers.push_back(std::move(eventHandler));
}

void StoreOnlyAnalyticsService::Track(TrackedEvent tracked) {
    Events.push_back(std::move(tracked));
}

void LazyAnalyticsService::Initialize(std::shared_ptr<IAnalyticsService> analyticsService) {
    // When the target is no longer the store, nothing is replayed and only the pointer changes.
    if (const auto store = std::dynamic_pointer_cast<StoreOnlyAnalyticsService>(Target())) {
        for (const auto& handler : store->EventHandlers) analyticsService->RegisterEventHandler(handler);
        for (const TrackedEvent& tracked : store->Events) analyticsService->Track(tracked);
    }
    const std::scoped_lock lock(_implMutex);
    // The former service ends up in the parameter, which outlives the lock, so releasing it
    // happens unlocked.
    _impl.swap(analyticsService);
}

std::string LazyAnalyticsService::AdjustAdId() {
    return Target()->AdjustAdId();
}

void LazyAnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    Target()->RegisterEventHandler(std::move(eventHandler));
}

void LazyAnalyticsService::Track(TrackedEvent tracked) {
    Target()->Track(std::move(tracked));
}

std::shared_ptr<IAnalyticsService> LazyAnalyticsService::Target() const {
    const std::scoped_lock lock(_implMutex);
    return _impl;
}

}  // namespace gobble::velora
