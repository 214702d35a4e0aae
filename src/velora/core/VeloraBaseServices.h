#pragma once

#include <memory>

#include "velora/core/Velora.h"

namespace gobble::velora {

/// The services that the kit's later parts receive in one go.
struct VeloraBaseServices {
    std::shared_ptr<ILoggerService> Logger;
    std::shared_ptr<IBuildInfoService> BuildInfo;
    std::shared_ptr<IDataService> Data;
    std::shared_ptr<IAnalyticsService> Analytics;
    std::shared_ptr<IAdsService> Ads;
    std::shared_ptr<IThreadingService> Threading;
    std::shared_ptr<IUAService> UaService;
    Ref<Velora::IExtension> Extension;  // may be empty
};

}  // namespace gobble::velora
