#pragma once

#include <mutex>
#include <vector>

#include "velora/analytics/IAnalyticsService.h"

namespace gobble::velora {

/// Keeps the handlers and events that come before the real service exists. Main thread only.
class StoreOnlyAnalyticsService final : public IAnalyticsService {
public:
    std::vector<std::shared_ptr<IAnalyticsEventHandler>> EventHandlers;
    std::vector<TrackedEvent> Events;

    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(TrackedEvent tracked) override;
};

/// Stands for the analytics service from the first moment: it stores at first, and forwards after `Initialize`.
class LazyAnalyticsService final : public IAnalyticsService {
public:
    /// Hands over what was stored, handlers first, and forwards to `analyticsService` from then on.
    void Initialize(std::shared_ptr<IAnalyticsService> analyticsService);

    std::string AdjustAdId() override;
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(TrackedEvent tracked) override;

private:
    std::shared_ptr<IAnalyticsService> Target() const;

    mutable std::mutex _implMutex;  // guards the pointer alone and is never held across a call
    std::shared_ptr<IAnalyticsService> _impl = std::make_shared<StoreOnlyAnalyticsService>();
};

}  // namespace gobble::velora
