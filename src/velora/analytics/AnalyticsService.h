#pragma once

#include <map>
#include <vector>

#include "velora/analytics/IAnalyticsService.h"
#include "velora/core/RemoteGameConfig.h"

namespace gobble::velora {

class IUAService;

/// Moves each event to the main thread, holds it back until the kit is ready, and then sends it.
class AnalyticsService final : public IAnalyticsService {
public:
    AnalyticsService(const std::vector<CpaEvent>& cpaEvents, const std::string& currentConfigVersion,
                     const std::string& initialConfigVersion, const std::string& buildId,
                     std::shared_ptr<IUAService> uaService);

    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(TrackedEvent tracked) override;

private:
    std::map<std::type_index, std::shared_ptr<IAnalyticsEventHandler>> _handlers;
    std::vector<TrackedEvent> _eventsQueue;
    std::shared_ptr<IUAService> _uaService;
};

}  // namespace gobble::velora
