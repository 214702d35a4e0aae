/*
 * Puts a screening step in front of another ads loader for banners, interstitials and rewarded
 * ads. Initializing a format subscribes to the screening's incidents; creating or loading it
 * registers the ad unit and then passes the call on. A blocked incident goes through the format's
 * handler to CountBlock, which decides whether a fresh ad is requested, and an analyzed incident
 * sets that format's counter back to zero. Initialize a format before its first load, or its
 * incidents reach no handler here.
 */
#include "velora/ads/AppHarbrAdsLoader.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sdk/ApplovinMax.h"
#include "velora/ads/IAdsService.h"
#include "velora/analytics/AdEvents.h"

namespace gobble::velora {
namespace {

sdk::IAppHarbr& Harbr() {
    return sdk::Get<sdk::IAppHarbr>();
}

// Builds one text for the log and the analytics event: reasons "A" and "B" become "A,B", and an
// empty list gives an empty text.
std::string Reasons(const sdk::AppHarbrIncident& data) {
    return fmt::format("{}", fmt::join(data.blockReasons, ","));
}

}  // namespace

AppHarbrAdsLoader::AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> impl, VeloraBaseServices services,
                                     std::shared_ptr<ApplovinMaxConfig> config)
    : _impl(std::move(impl)), _services(std::move(services)), _config(std::move(config)) {}

// The handlers reach into this object, through this or through a reference to a counter, so they
// must be unsubscribed before its members go.
AppHarbrAdsLoader::~AppHarbrAdsLoader() {
    for (const SubscriptionId id : _blockedSubscriptions) Harbr().OnAdBlocked.Unsubscribe(id);
    for (const SubscriptionId id : _analyzedSubscriptions) Harbr().OnAdAnalyzed.Unsubscribe(id);
}

bool AppHarbrAdsLoader::IsAdBlockedByForceClose(const sdk::AppHarbrIncident& data) {
    return std::ranges::find(data.blockReasons, ForceCloseReason) != data.blockReasons.end();
}

// Adds two subscriptions per call, so a format initialized twice would have its blocks counted
// twice. The analyzed handler keeps count by reference: pass a member of this object, not a local.
void AppHarbrAdsLoader::Listen(sdk::AppHarbrAdFormat format,
                               void (AppHarbrAdsLoader::*onBlocked)(const sdk::AppHarbrIncident&), int& count) {
    // Incidents of all formats arrive through the same event, hence the comparison with the format
    // this handler was made for.
    _blockedSubscriptions.push_back(Harbr().OnAdBlocked.Subscribe([this, format, onBlocked](const auto& data) {
        if (data.adFormat == format) (this->*onBlocked)(data);
    }));
    _analyzedSubscriptions.push_back(Harbr().OnAdAnalyzed.Subscribe([format, &count](const auto& data) {
        if (data.adFormat == format) count = 0;
    }));
}

void AppHarbrAdsLoader::InitializeBanner() {
    // Banners follow a switch of their own; the two full-screen formats follow IsScreening.
    if (_config->BannerMonitoringEnabled()) {
        Listen(sdk::AppHarbrAdFormat::Banner, &AppHarbrAdsLoader::OnBannerBlocked, _bannerSeqBlockCount);
    }
    _impl->InitializeBanner();
}

void AppHarbrAdsLoader::InitializeInterstitial() {
    if (IsScreening()) {
        Listen(sdk::AppHarbrAdFormat::Interstitial, &AppHarbrAdsLoader::OnInterstitialBlocked,
               _interstitialSeqBlockCount);
    }
    _impl->InitializeInterstitial();
}

void AppHarbrAdsLoader::InitializeRewarded() {
    if (IsScreening()) {
        Listen(sdk::AppHarbrAdFormat::Rewarded, &AppHarbrAdsLoader::OnRewardedBlocked, _rewardedSeqBlockCount);
    }
    _impl->InitializeRewarded();
}

void AppHarbrAdsLoader::CreateBanner() {
    if (_config->BannerMonitoringEnabled()) {
        // Clamped in the same way as where the banner is created, so the screening is told the
        // position really used: -1 becomes 0, and a number past the last position becomes
        // BottomRight.
        const int position =
            std::clamp(_config->BannerPosition(), 0, static_cast<int>(sdk::AdViewPosition::BottomRight));
        Harbr().WatchBanner(_config->ADUnitBanner(), EnumName(static_cast<sdk::AdViewPosition>(position)));
    }
    _impl->CreateBanner();
}

void AppHarbrAdsLoader::LoadInterstitial() {
    // Registered before the load starts, so the ad that comes back is already being watched.
    if (IsScreening()) Harbr().WatchInterstitial(_config->ADUnitInterstitial());
    _impl->LoadInterstitial();
}

void AppHarbrAdsLoader::LoadRewarded() {
    if (IsScreening()) Harbr().WatchRewarded(_config->ADUnitRewarded());
    _impl->LoadRewarded();
}

// A force-closed banner is logged and then still counted and replaced, unlike the full-screen
// formats.
void AppHarbrAdsLoader::OnBannerBlocked(const sdk::AppHarbrIncident& data) {
    WarnIfForceClosed(data);
    if (CountBlock(data, _bannerSeqBlockCount, BannerBlockCap)) LoadBanner();
}

void AppHarbrAdsLoader::OnInterstitialBlocked(const sdk::AppHarbrIncident& data) {
    // A force close ends here: it uses up none of the cap and requests no new ad.
    if (WarnIfForceClosed(data)) return;
    if (CountBlock(data, _interstitialSeqBlockCount, InterstitialBlockCap)) InvokeInterstitialReload();
}

void AppHarbrAdsLoader::OnRewardedBlocked(const sdk::AppHarbrIncident& data) {
    if (WarnIfForceClosed(data)) return;
    if (CountBlock(data, _rewardedSeqBlockCount, RewardedBlockCap)) InvokeRewardedReload();
}

bool AppHarbrAdsLoader::WarnIfForceClosed(const sdk::AppHarbrIncident& data) {
    if (!IsAdBlockedByForceClose(data)) return false;
    _services.Logger->LogWarning(AdsServiceConfig::LoggerOrigin,
                                 fmt::format("AppHarbr ad force closed | Format: {} | Network: {} | Creative: {}",
                                             EnumName(data.adFormat), data.adNetwork, data.creativeId));
    return true;
}

// With a cap of 2 and no analyzed incident in between, the first block raises count from 0 to 1
// and the second from 1 to 2, both returning true. The third finds 2 >= 2 and returns false.
bool AppHarbrAdsLoader::CountBlock(const sdk::AppHarbrIncident& data, int& count, int cap) {
    const std::string format = EnumName(data.adFormat);
    // Past the cap the block is only logged, without an analytics event, and count stays put until
    // an analyzed incident resets it.
    if (count >= cap) {
        _services.Logger->LogWarning(
            AdsServiceConfig::LoggerOrigin,
            fmt::format("AppHarbr ad block ignored | Sequential block count: {} | Format: {} | Network: {} | "
                        "Creative: {} | Reason: {}",
                        count, format, data.adNetwork, data.creativeId, Reasons(data)));
        return false;
    }
    _services.Logger->LogWarning(
        AdsServiceConfig::LoggerOrigin,
        fmt::format("AppHarbr ad blocked Format: {} | Network: {} | Creative: {} | Reasons: {}", format, data.adNetwork,
                    data.creativeId, Reasons(data)));
    Velora::Analytics().TrackEvent(
        AdLoadBlockEvent(data.adNetwork, data.adFormat, data.creativeId, data.adUnitId, Reasons(data)));
    count += 1;
    return true;
}

}  // namespace gobble::velora
