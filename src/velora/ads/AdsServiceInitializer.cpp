#include "velora/ads/AdsServiceInitializer.h"

#include "velora/ads/AdsService.h"

namespace gobble::velora {

AdsServiceInitializer::AdsServiceInitializer(const AdsServiceInitializerContext& context)
    : _services(context.Services), _adsService(context.AdsService), _appMarketConfig(context.AppMarketConfig) {}

Routine AdsServiceInitializer::Initialize(std::shared_ptr<IAdsService>& service) {
    service = _adsService;
    return StartUp();
}

Routine AdsServiceInitializer::StartUp() {
    if (_adsService->IsPermanentlyDisabled()) _adsService->DisableAdsService();
    co_return;
}

std::shared_ptr<IServiceInitializer<IAdsService>> AdsServiceInitializerFactory::Create(
    const AdsServiceInitializerContext& context) const {
    return std::make_shared<AdsServiceInitializer>(context);
}

}  // namespace gobble::velora
