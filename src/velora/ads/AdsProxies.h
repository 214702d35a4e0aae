#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ApplovinMax.h"
#include "velora/ads/ApplovinMaxConfig.h"
#include "velora/ads/IAdsLoader.h"
#include "velora/ads/IAdsService.h"

namespace gobble::velora {

/// Watches one full-screen ad from its show to its end, and reports the outcome exactly once.
class AdsProxy {
public:
    AdsProxy(std::shared_ptr<ApplovinMaxConfig> maxConfig, std::shared_ptr<IAdsLoader> adsLoader)
        : MaxConfig(std::move(maxConfig)), AdsLoader(std::move(adsLoader)) {}
    virtual ~AdsProxy() = default;

    /// Raised once, when the ad has ended either way.
    Event<> AdComplete;

    void Run();
    void Dispose();

protected:
    virtual void SubscribeToAdEvents() = 0;
    virtual void ShowAdInternal() = 0;

    /// Subscribes to one of the mediation's show callbacks until Dispose.
    template <class... Args, class Handler>
    void Listen(sdk::MaxAdFormat format, Event<Args...> sdk::MaxAdEvents::*event, Handler handler) {
        auto& source = sdk::Get<sdk::IApplovinMax>().Events(format).*event;
        const SubscriptionId id = source.Subscribe(std::move(handler));
        _unsubscribers.push_back([&source, id] { source.Unsubscribe(id); });
    }

    std::shared_ptr<ApplovinMaxConfig> MaxConfig;
    std::shared_ptr<IAdsLoader> AdsLoader;

private:
    std::vector<std::function<void()>> _unsubscribers;
    bool _isDisposed = false;
};

/// Watches an interstitial.
class ShowInterstitialProxy final : public AdsProxy {
public:
    ShowInterstitialProxy(std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<ApplovinMaxConfig> maxConfig,
                          std::string placementId, std::function<void(bool)> resultCallback);

private:
    void SubscribeToAdEvents() override;
    void ShowAdInternal() override;
    void Finish(bool result);

    std::function<void(bool)> _resultCallback;
    std::string _placementId;
};

/// Watches a rewarded ad, or the interstitial that is shown in its place.
class ShowRewardedProxy final : public AdsProxy {
public:
    ShowRewardedProxy(std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<IAdsService> adsService,
                      std::shared_ptr<ApplovinMaxConfig> maxConfig, std::string placementId,
                      std::function<void(bool)> resultCallback);

private:
    void SubscribeToAdEvents() override;
    void ShowAdInternal() override;
    bool CheckIfShowInter() const;
    bool InterstitialPaysMore() const;
    void FinishInterstitial(bool result);
    void FinishRewarded(bool result);

    std::shared_ptr<IAdsService> _adsService;
    std::string _placementId;
    std::function<void(bool)> _resultCallback;
    bool _isShowingInterstitial = false;
    bool _isRewardedSuccess = false;
};

}  // namespace gobble::velora
