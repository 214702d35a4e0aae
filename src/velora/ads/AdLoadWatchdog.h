#pragma once

#include <memory>
#include <vector>

#include "velora/ads/ApplovinMaxConfig.h"
#include "velora/ads/IAdsLoader.h"
#include "velora/ads/IAdsService.h"
#include "velora/analytics/AdType.h"
#include "velora/core/LifecycleManager.h"

namespace gobble::velora {

/// Reports, once per ad kind, an ad that is switched on but neither ready, loading, waiting for a retry nor on screen.
/// It only looks.
class AdLoadWatchdog final : public IDisposable, public std::enable_shared_from_this<AdLoadWatchdog> {
public:
    static constexpr const char* AdLoadWatcherPrefix = "AdLoadWatchdog";

    AdLoadWatchdog(int cooldown, std::shared_ptr<IAdsService> adsService, std::shared_ptr<IAdsLoader> adsLoader,
                   std::shared_ptr<ApplovinMaxConfig> config);

    /// Checks every `cooldown` seconds from now on.
    void StartUpdateTask();
    /// Stops the checks and lets go of the chain, which a later ads start-up replaces.
    void Dispose() override;

private:
    void WaitUpdateTask();
    void ProcessAdsState();
    void CheckInterstitialStatus();
    void CheckRewardedStatus();
    void Check(AdType type, bool isEnabled, bool isBusy, bool isReady, const char* message);

    int _cooldown;
    std::shared_ptr<IAdsLoader> _adsLoader;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<ApplovinMaxConfig> _config;
    std::vector<AdType> _reportedAds;
    bool _isDisposed = false;
};

}  // namespace gobble::velora
