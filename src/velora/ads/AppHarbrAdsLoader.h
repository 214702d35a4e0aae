/*
 * Declares a loader that wraps another one and reacts to ads being blocked. Calls without a
 * screening step go straight to the wrapped loader, which also owns the context and the reload
 * events, so whoever subscribes here is really subscribing there. The loader's own state is one
 * block counter per screened format and the subscriptions that change it.
 */
#pragma once

#include <memory>

#include "sdk/AppHarbr.h"
#include "velora/ads/ApplovinMaxConfig.h"
#include "velora/ads/IAdsLoader.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

/// The outer loader: registers each ad unit with the ad-quality screening and asks for a fresh ad when one is
/// blocked, a few times in a row at most.
class AppHarbrAdsLoader final : public IAdsLoader {
public:
    // How many blocks in a row are answered with a request for a fresh ad; the next one is
    // ignored.
    static constexpr int BannerBlockCap = 2;
    static constexpr int InterstitialBlockCap = 2;
    static constexpr int RewardedBlockCap = 1;
    // Compared with the whole text of each block reason, so a longer reason that merely contains
    // it does not match.
    static constexpr const char* ForceCloseReason = "APP_EXPERIENCE_FORCE_CLOSE_AD";

    AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> impl, VeloraBaseServices services,
                      std::shared_ptr<ApplovinMaxConfig> config);
    // Ends the subscriptions made by the Initialize methods.
    ~AppHarbrAdsLoader() override;

    // The same object the wrapped loader uses, not a copy: a flag set through it is seen by the
    // whole chain.
    AdsLoaderContext& Context() override { return _impl->Context(); }
    void InitializeBanner() override;
    // MRec ads are not screened, neither here nor in CreateMrec.
    void InitializeMrec() override { _impl->InitializeMrec(); }
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override { _impl->CreateMrec(); }
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return _impl->IsLoadingInterstitial(); }
    bool IsWaitingToStartLoadInterstitial() const override { return _impl->IsWaitingToStartLoadInterstitial(); }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return _impl->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return _impl->IsWaitingToStartLoadRewarded(); }
    // Also called by this class after a block. It raises the wrapped loader's reload event, and
    // the load itself is started by whoever listens to that event.
    void InvokeInterstitialReload() override { _impl->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { _impl->InvokeRewardedReload(); }
    void LoadBanner() override { _impl->LoadBanner(); }
    Event<>& OnInterstitialReloadRequired() override { return _impl->OnInterstitialReloadRequired(); }
    Event<>& OnRewardedReloadRequired() override { return _impl->OnRewardedReloadRequired(); }

    // True as soon as one of the incident's reasons matches; an empty list gives false.
    static bool IsAdBlockedByForceClose(const sdk::AppHarbrIncident& data);

private:
    // Read from the configuration at each call, so a change between initializing and loading would
    // leave the ad unit watched without handlers, or the reverse.
    bool IsScreening() const { return _config->Ads().appHarbr.enabled; }
    // Ties a format to its handler and its counter.
    void Listen(sdk::AppHarbrAdFormat format, void (AppHarbrAdsLoader::*onBlocked)(const sdk::AppHarbrIncident&),
                int& count);

    void OnBannerBlocked(const sdk::AppHarbrIncident& data);
    void OnInterstitialBlocked(const sdk::AppHarbrIncident& data);
    void OnRewardedBlocked(const sdk::AppHarbrIncident& data);
    /// Whether the ad was closed by force; that is logged as a warning.
    bool WarnIfForceClosed(const sdk::AppHarbrIncident& data);
    /// Whether a fresh ad is to be asked for.
    bool CountBlock(const sdk::AppHarbrIncident& data, int& count, int cap);

    // Blocks since the format's last analyzed incident, from 0 up to its cap.
    int _bannerSeqBlockCount = 0;
    int _interstitialSeqBlockCount = 0;
    int _rewardedSeqBlockCount = 0;
    std::shared_ptr<IAdsLoader> _impl;
    VeloraBaseServices _services;
    std::shared_ptr<ApplovinMaxConfig> _config;
    // Kept apart because an id is valid just for the event that issued it.
    std::vector<SubscriptionId> _blockedSubscriptions;
    std::vector<SubscriptionId> _analyzedSubscriptions;
};

}  // namespace gobble::velora
