/*
 * Declares the loader that talks to the mediation SDK itself, and holds the context and reload
 * events that wrapping loaders pass on. Each full-screen format has a loading flag, a waiting flag
 * and a failure counter, changed by the load methods and the SDK's events. The subscriptions and
 * the delayed retries both point back to the object, so it keeps what is needed to end the former
 * and disarm the latter.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/ApplovinMax.h"
#include "velora/ads/ApplovinMaxConfig.h"
#include "velora/ads/IAdsLoader.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

/// The innermost loader: asks the mediation for ads and retries failed loads after 2, 4, 8, 16 and then every 32 s.
class ApplovinMaxAdsLoader final : public IAdsLoader {
public:
    ApplovinMaxAdsLoader(VeloraBaseServices services, std::shared_ptr<ApplovinMaxConfig> config);
    ~ApplovinMaxAdsLoader() override;

    /// The wait after the given number of failures in a row, in seconds.
    static float RetryDelay(int failures);

    // Static, like the three setters below, so a value can be attached without having a loader at
    // hand.
    static void SetBannerLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                             const std::string& value);
    static void SetMRecLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value);
    static void SetInterstitialLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                   const std::string& value);
    static void SetRewardedAdLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                 const std::string& value);

    AdsLoaderContext& Context() override { return _context; }
    // Nothing to prepare for banners and MRecs: this loader listens to no events of theirs and
    // does not retry them itself.
    void InitializeBanner() override {}
    void InitializeMrec() override {}
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return _isLoadingInterstitial; }
    // True from a failed load until the reload is invoked. The loading flag is false during that
    // time, so check both to learn whether an ad is on its way.
    bool IsWaitingToStartLoadInterstitial() const override { return _isWaitingToStartLoadInterstitial; }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return _isLoadingRewarded; }
    bool IsWaitingToStartLoadRewarded() const override { return _isWaitingToStartLoadRewarded; }
    void InvokeInterstitialReload() override;
    void InvokeRewardedReload() override;
    void LoadBanner() override;
    Event<>& OnInterstitialReloadRequired() override { return _onInterstitialReloadRequired; }
    Event<>& OnRewardedReloadRequired() override { return _onRewardedReloadRequired; }

private:
    // Carries no data; its lifetime alone matters.
    struct Alive {};

    // Subscribes and stores the matching way out, which lets one list serve events with different
    // argument types.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& source, Handler handler) {
        const SubscriptionId id = source.Subscribe(std::move(handler));
        // Keeps a reference to the event, which therefore has to outlive this loader.
        _unsubscribers.push_back([&source, id] { source.Unsubscribe(id); });
    }

    void OnAdLoadFailure(int& retryCount, const char* actionName, void (ApplovinMaxAdsLoader::*action)());

    AdsLoaderContext _context;
    VeloraBaseServices _services;
    std::shared_ptr<ApplovinMaxConfig> _config;
    bool _isLoadingInterstitial = false;
    bool _isWaitingToStartLoadInterstitial = false;
    bool _isLoadingRewarded = false;
    bool _isWaitingToStartLoadRewarded = false;
    // Failures in a row, not in total: a loaded ad sets the counter back to 0.
    int _interstitialRetryCount = 0;
    int _rewardedRetryCount = 0;
    // Raised to ask for a load, not to report one; without a listener a retry ends here.
    Event<> _onInterstitialReloadRequired;
    Event<> _onRewardedReloadRequired;
    std::vector<std::function<void()>> _unsubscribers;
    // The one owning pointer to the token; delayed retries hold weak ones. Do not hand out further
    // owning copies, or retries could outlive the loader.
    std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

}  // namespace gobble::velora
