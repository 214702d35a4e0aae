/*
 * Drives the mediation SDK and keeps the state of full-screen loads. A load sets the loading flag;
 * the SDK's loaded event clears it and stores the ad's info in the context, while a failure starts
 * a growing delay. When the delay ends, no load is made directly: a reload event is raised, and
 * its listener is expected to call the load method again. That way a retry passes through any
 * loaders wrapped around this one.
 */
#include "velora/ads/ApplovinMaxAdsLoader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "velora/ads/IAdsService.h"
#include "velora/analytics/AdEvents.h"
#include "velora/core/IThreadingService.h"

namespace gobble::velora {
namespace {

using sdk::MaxAdFormat;

// Caps the exponent, so the wait stops growing at the fifth failure in a row.
constexpr int kLongestRetryExponent = 5;  // 32 s

sdk::IApplovinMax& Max() {
    return sdk::Get<sdk::IApplovinMax>();
}

// The number comes from configuration, so it is forced into the enum's range before the cast: a
// negative number gives the first position, one that is too large gives BottomRight.
sdk::AdViewPosition PositionOf(int number) {
    const int last = static_cast<int>(sdk::AdViewPosition::BottomRight);
    return static_cast<sdk::AdViewPosition>(std::clamp(number, 0, last));
}

}  // namespace

ApplovinMaxAdsLoader::ApplovinMaxAdsLoader(VeloraBaseServices services, std::shared_ptr<ApplovinMaxConfig> config)
    : _services(std::move(services)), _config(std::move(config)) {}

// The SDK's events outlive this loader, and their handlers capture this.
ApplovinMaxAdsLoader::~ApplovinMaxAdsLoader() {
    for (const auto& unsubscribe : _unsubscribers) unsubscribe();
}

// Two to the power of the failures: 1 gives 2 s, 3 gives 8 s, 5 gives 32 s, and 6 is cut to 5 and
// gives 32 s again. Zero failures would give 1 s.
float ApplovinMaxAdsLoader::RetryDelay(int failures) {
    return std::pow(2.0f, static_cast<float>(std::min(kLongestRetryExponent, failures)));
}

// This setter and the three after it differ in the ad format alone. The value is kept by the SDK
// for the ad unit, so set it before the load it is meant for.
void ApplovinMaxAdsLoader::SetBannerLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                        const std::string& value) {
    Max().SetLocalExtraParameter(MaxAdFormat::Banner, adUnit, key, value);
}

void ApplovinMaxAdsLoader::SetMRecLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                      const std::string& value) {
    Max().SetLocalExtraParameter(MaxAdFormat::MRec, adUnit, key, value);
}

void ApplovinMaxAdsLoader::SetInterstitialLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                              const std::string& value) {
    Max().SetLocalExtraParameter(MaxAdFormat::Interstitial, adUnit, key, value);
}

void ApplovinMaxAdsLoader::SetRewardedAdLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                            const std::string& value) {
    Max().SetLocalExtraParameter(MaxAdFormat::Rewarded, adUnit, key, value);
}

// Call it before the first load: without these handlers the loading flag would stay set and a
// failed load would not be retried. The handlers ignore the ad unit they are given and treat every
// interstitial event as their own.
void ApplovinMaxAdsLoader::InitializeInterstitial() {
    sdk::MaxAdEvents& events = Max().Events(MaxAdFormat::Interstitial);
    Listen(events.OnLoaded, [this](const std::string&, const sdk::MaxAdInfo& info) {
        _isLoadingInterstitial = false;
        // A success ends the row of failures, so the next failure waits 2 s again.
        _interstitialRetryCount = 0;
        _context.LoadedInterAdInfo = info;
    });
    Listen(events.OnLoadFailed, [this](const std::string&, const sdk::MaxErrorInfo&) {
        _isLoadingInterstitial = false;
        // Set before the delay is scheduled, so callers can tell a pending retry from an idle
        // loader; InvokeInterstitialReload clears it.
        _isWaitingToStartLoadInterstitial = true;
        OnAdLoadFailure(_interstitialRetryCount, "InvokeInterstitialReload",
                        &ApplovinMaxAdsLoader::InvokeInterstitialReload);
    });
}

void ApplovinMaxAdsLoader::InitializeRewarded() {
    sdk::MaxAdEvents& events = Max().Events(MaxAdFormat::Rewarded);
    Listen(events.OnLoaded, [this](const std::string&, const sdk::MaxAdInfo& info) {
        _isLoadingRewarded = false;
        _rewardedRetryCount = 0;
        _context.LoadedRewardedAdInfo = info;
    });
    Listen(events.OnLoadFailed, [this](const std::string&, const sdk::MaxErrorInfo&) {
        _isLoadingRewarded = false;
        _isWaitingToStartLoadRewarded = true;
        OnAdLoadFailure(_rewardedRetryCount, "InvokeRewardedReload", &ApplovinMaxAdsLoader::InvokeRewardedReload);
    });
}

void ApplovinMaxAdsLoader::CreateBanner() {
    const std::string& adUnit = _config->ADUnitBanner();
    Max().CreateAdView(MaxAdFormat::Banner, adUnit, PositionOf(_config->BannerPosition()));
    // With monitoring on, the SDK no longer refreshes the banner by itself, and later banners come
    // from explicit LoadBanner calls.
    if (_config->BannerMonitoringEnabled()) Max().StopBannerAutoRefresh(adUnit);
    // All components are zero, alpha included, which makes the background fully transparent.
    Max().SetBannerBackgroundColor(adUnit, Color{0, 0, 0, 0});
    Velora::Analytics().TrackEvent(AdRequestEvent(AdType::Banner));
}

void ApplovinMaxAdsLoader::CreateMrec() {
    Max().CreateAdView(MaxAdFormat::MRec, _config->ADUnitMrec(), sdk::AdViewPosition::Centered);
    Velora::Analytics().TrackEvent(AdRequestEvent(AdType::MRec));
}

void ApplovinMaxAdsLoader::LoadInterstitial() {
    // Set before the SDK is called, so a result that arrives during the call is not overwritten by
    // a late true.
    _isLoadingInterstitial = true;
    Max().LoadAd(MaxAdFormat::Interstitial, _config->ADUnitInterstitial());
    Velora::Analytics().TrackEvent(AdRequestEvent(AdType::Interstitial));
}

void ApplovinMaxAdsLoader::LoadRewarded() {
    _isLoadingRewarded = true;
    Max().LoadAd(MaxAdFormat::Rewarded, _config->ADUnitRewarded());
    Velora::Analytics().TrackEvent(AdRequestEvent(AdType::Rewarded));
}

// Reached both when a retry delay ends and when a wrapping loader wants a replacement. The flag is
// cleared first, so listeners already see the wait as over.
void ApplovinMaxAdsLoader::InvokeInterstitialReload() {
    _isWaitingToStartLoadInterstitial = false;
    _onInterstitialReloadRequired.Raise();
}

void ApplovinMaxAdsLoader::InvokeRewardedReload() {
    _isWaitingToStartLoadRewarded = false;
    _onRewardedReloadRequired.Raise();
}

void ApplovinMaxAdsLoader::LoadBanner() {
    // BannerShown is set and cleared by the ads service through the shared context. While the
    // banner is hidden, the call neither loads nor tracks a request.
    if (!_context.BannerShown) return;
    Max().LoadAd(MaxAdFormat::Banner, _config->ADUnitBanner());
    Velora::Analytics().TrackEvent(AdRequestEvent(AdType::Banner));
}

// Takes the counter by reference and the action as a member pointer, so both full-screen formats
// share the same steps.
void ApplovinMaxAdsLoader::OnAdLoadFailure(int& retryCount, const char* actionName,
                                           void (ApplovinMaxAdsLoader::*action)()) {
    // Counted before the delay is worked out: the first failure makes it 1 and waits 2 s.
    retryCount += 1;
    const float delay = RetryDelay(retryCount);
    _services.Logger->LogWarning(AdsServiceConfig::LoggerOrigin,
                                 fmt::format("Ad load failed. Calling {} in {:.2f}s", actionName, delay));
    // The loader may be destroyed while the delay runs. The weak pointer expires with it, and the
    // action is then skipped instead of running on a dead object. The check relies on the loader
    // being destroyed on the main thread too.
    _services.Threading->ExecuteOnMainThread(
        [this, action, alive = std::weak_ptr(_alive)] {
            if (alive.lock()) (this->*action)();
        },
        delay);
}

}  // namespace gobble::velora
