#pragma once

#include "velora/core/AppRegistrySettings.h"
#include "velora/core/ServiceInitializer.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

class AdsService;

/// What the ads start-up needs.
struct AdsServiceInitializerContext {
    VeloraBaseServices Services;
    std::shared_ptr<velora::AdsService> AdsService;
    velora::AppMarketConfig AppMarketConfig;
};

/// The ads start-up. The kit keeps it for the life of the process.
class AdsServiceInitializer final : public IServiceInitializer<IAdsService> {
public:
    explicit AdsServiceInitializer(const AdsServiceInitializerContext& context);

    Routine Initialize(std::shared_ptr<IAdsService>& service) override;

private:
    Routine StartUp();

    VeloraBaseServices _services;
    std::shared_ptr<AdsService> _adsService;
    AppMarketConfig _appMarketConfig;
};

/// Makes the ads start-up.
class AdsServiceInitializerFactory final
    : public IServiceInitializerFactory<AdsServiceInitializerContext, IAdsService> {
public:
    std::shared_ptr<IServiceInitializer<IAdsService>> Create(
        const AdsServiceInitializerContext& context) const override;
};

}  // namespace gobble::velora
