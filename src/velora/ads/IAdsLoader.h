#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "sdk/MaxRecords.h"

namespace gobble::velora {

/// What the ad service, its show proxies, the loaders and the watchdog share about the ads of the mediation.
struct AdsLoaderContext {
    bool BannerShown = false;
    bool MrecShown = false;
    std::optional<sdk::MaxAdInfo> LoadedInterAdInfo;
    std::optional<sdk::MaxAdInfo> LoadedRewardedAdInfo;
    bool IsWatchingAd = false;  // a full-screen ad is on screen
};

/// Creates and loads the mediation's ads. Loaders wrap each other; every call enters at the outer one.
class IAdsLoader {
public:
    virtual ~IAdsLoader() = default;

    virtual AdsLoaderContext& Context() = 0;

    virtual void InitializeBanner() = 0;
    virtual void InitializeMrec() = 0;
    virtual void InitializeInterstitial() = 0;
    virtual void InitializeRewarded() = 0;
    virtual void CreateBanner() = 0;
    virtual void CreateMrec() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsLoadingInterstitial() const = 0;
    /// A failed load waits for its retry.
    virtual bool IsWaitingToStartLoadInterstitial() const = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsLoadingRewarded() const = 0;
    virtual bool IsWaitingToStartLoadRewarded() const = 0;

    /// Ends any wait and asks for a new load at once.
    virtual void InvokeInterstitialReload() = 0;
    virtual void InvokeRewardedReload() = 0;
    /// Refreshes the banner by hand, while it is shown.
    virtual void LoadBanner() = 0;

    virtual Event<>& OnInterstitialReloadRequired() = 0;
    virtual Event<>& OnRewardedReloadRequired() = 0;
};

}  // namespace gobble::velora
