/*
 * Puts an Amazon bid request in front of the first MAX load of each ad format. The Initialize
 * methods build a request with its handlers, and the first Create or Load call sends it instead of
 * asking MAX. When Amazon answers, the handler stores the bid or the error on the MAX ad unit and
 * then asks the MAX loader itself, so a failed bid does not cost the ad. Later calls, and formats
 * without a request, go straight to MAX.
 */
#include "velora/ads/AmazonAdsLoader.h"

#include <fmt/format.h>

#include "velora/ads/IAdsService.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

using sdk::ApsRequestKind;

sdk::IAmazonAps& Aps() {
    return sdk::Get<sdk::IAmazonAps>();
}

const char* Origin() {
    return AdsServiceConfig::LoggerOrigin;
}

}  // namespace

AmazonAdsLoader::AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> applovinMaxAdsLoader,
                                 VeloraBaseServices services, std::shared_ptr<ApplovinMaxConfig> config)
    : _applovinMaxAdsLoader(std::move(applovinMaxAdsLoader)),
      _services(std::move(services)),
      _config(std::move(config)) {
    // Runs once the members are set, so the Amazon SDK has been started before any Initialize
    // method asks it for a request.
    Start();
}

void AmazonAdsLoader::Start() {
    if (!IsAmazonEnabled()) return;
    try {
        Aps().Initialize(_config->AmazonAppId());
        if (Lumarel::debugDevice) {
            Aps().EnableLogging();
            Aps().EnableTestMode();
        }
        Aps().SetMraidVersions({"1.0", "2.0", "3.0"});
        Aps().UseCustomMraidPolicy();
    } catch (...) {
        // Only logged: the loader stays usable, because formats that get no request fall back to
        // MAX.
        _services.Logger->LogError(Origin(), "Amazon initialization failure", std::current_exception());
    }
}

void AmazonAdsLoader::Prepare(Bid& bid, const sdk::ApsSlot& slot, const char* formatName,
                              std::function<void(const sdk::ApsBid&)> onSuccess,
                              std::function<void(const sdk::ApsError&)> onFailure) {
    // No request is made when Amazon is off or the slot has no id. SendFirst then finds none and
    // returns false, which sends the caller to MAX.
    if (!IsAmazonEnabled() || slot.id.empty()) return;
    try {
        bid.request = Aps().CreateRequest(slot);
        bid.request->onSuccess = std::move(onSuccess);
        bid.request->onFailure = std::move(onFailure);
    } catch (...) {
        // Drops a request that was created but not fully set up, so that SendFirst cannot send one
        // without its handlers.
        bid.request = nullptr;
        _services.Logger->LogError(Origin(), fmt::format("Unable to create {} ad request", formatName),
                                   std::current_exception());
    }
}

bool AmazonAdsLoader::SendFirst(Bid& bid, bool* loadingMark) {
    // True means that the request is out and a handler will ask MAX later; false means that the
    // caller has to ask MAX now.
    if (!bid.request || bid.isSent) return false;
    // Raised before Send, because the handlers lower it. If an answer arrived inside Send, raising
    // it afterwards would leave it set with nothing pending.
    if (loadingMark) *loadingMark = true;
    try {
        bid.request->Send();
        // Reached only when Send did not throw, so a failed send leaves the request unsent and
        // open to another try.
        bid.isSent = true;
    } catch (...) {
        // Tried again at the next call. The loading mark is cleared so that the mediation is still asked now.
        if (loadingMark) *loadingMark = false;
        return false;
    }
    return true;
}

void AmazonAdsLoader::InitializeBanner() {
    // The tablet size needs both a tablet and a configured tablet unit; a tablet without that unit
    // gets the phone unit and size.
    const bool isTablet = sdk::Get<sdk::IApplovinMax>().IsTablet() && !_config->ADUnitAmazonBannerTablet().empty();
    const sdk::ApsSlot slot = isTablet ? sdk::ApsSlot{ApsRequestKind::Banner, _config->ADUnitAmazonBannerTablet(),
                                                      AmazonTabletBannerWidth, AmazonTabletBannerHeight}
                                       : sdk::ApsSlot{ApsRequestKind::Banner, _config->ADUnitAmazonBannerMobile(),
                                                      AmazonPhoneBannerWidth, AmazonPhoneBannerHeight};
    auto max = _applovinMaxAdsLoader;
    auto config = _config;
    auto logger = _services.Logger;
    // The handlers hold shared pointers to what they use instead of this loader. Both store their
    // result before calling CreateBanner, so that it is on the ad unit when MAX loads, and they
    // call the MAX loader directly, not this class's CreateBanner.
    Prepare(
        _bannerAdRequest, slot, "Banner",
        [max, config, logger](const sdk::ApsBid& bid) {
            logger->Log(Origin(), "APS Banner success [" + bid.pricePoint + "]");
            ApplovinMaxAdsLoader::SetBannerLocalExtraParameter(config->ADUnitBanner(), AmazonAdResponseKey,
                                                               bid.response);
            max->CreateBanner();
        },
        [max, config, logger](const sdk::ApsError& error) {
            logger->LogWarning(Origin(), fmt::format("APS Banner failed [{}:{}]", error.code, error.message));
            ApplovinMaxAdsLoader::SetBannerLocalExtraParameter(config->ADUnitBanner(), AmazonAdErrorKey,
                                                               error.nativeError);
            max->CreateBanner();
        });
}

void AmazonAdsLoader::InitializeMrec() {
    // An MREC is requested as a banner with its own size; there is no separate request kind for it
    // here.
    const sdk::ApsSlot slot{ApsRequestKind::Banner, _config->ADUnitAmazonMrec(), AmazonMrecWidth, AmazonMrecHeight};
    auto max = _applovinMaxAdsLoader;
    auto config = _config;
    Prepare(
        _mrecAdRequest, slot, "MREC",
        [max, config](const sdk::ApsBid& bid) {
            ApplovinMaxAdsLoader::SetMRecLocalExtraParameter(config->ADUnitMrec(), AmazonAdResponseKey, bid.response);
            max->CreateMrec();
        },
        [max, config](const sdk::ApsError& error) {
            ApplovinMaxAdsLoader::SetMRecLocalExtraParameter(config->ADUnitMrec(), AmazonAdErrorKey, error.nativeError);
            max->CreateMrec();
        });
}

void AmazonAdsLoader::InitializeInterstitial() {
    const bool isVideo = _config->Ads().adSlots.amazonVideoInterstitialEnabled;
    // A video request carries a player size, while a static interstitial is described by its id
    // alone.
    const sdk::ApsSlot slot = isVideo ? sdk::ApsSlot{ApsRequestKind::Video, _config->ADUnitAmazonInterstitial(),
                                                     AmazonVideoWidth, AmazonVideoHeight}
                                      : sdk::ApsSlot{ApsRequestKind::Interstitial, _config->ADUnitAmazonInterstitial()};
    const std::string name = isVideo ? "APS Video Interstitial" : "APS Static Interstitial";
    auto max = _applovinMaxAdsLoader;
    auto config = _config;
    auto logger = _services.Logger;
    // The handlers may outlive this loader only as long as its request does, which it owns.
    bool* mark = &_isLoadingInterstitial;
    Prepare(
        _interAdRequest, slot, "Interstitial",
        [max, config, logger, name, mark](const sdk::ApsBid& bid) {
            *mark = false;
            logger->Log(Origin(), name + " success [" + bid.pricePoint + "]");
            ApplovinMaxAdsLoader::SetInterstitialLocalExtraParameter(config->ADUnitInterstitial(), AmazonAdResponseKey,
                                                                     bid.response);
            max->LoadInterstitial();
        },
        [max, config, logger, name, mark](const sdk::ApsError& error) {
            *mark = false;
            logger->LogWarning(Origin(), fmt::format("{} failed [{}:{}]", name, error.code, error.message));
            ApplovinMaxAdsLoader::SetInterstitialLocalExtraParameter(config->ADUnitInterstitial(), AmazonAdErrorKey,
                                                                     error.nativeError);
            max->LoadInterstitial();
        });
    // Called whether or not a request was prepared, since MAX serves this format in both cases.
    _applovinMaxAdsLoader->InitializeInterstitial();
}

void AmazonAdsLoader::InitializeRewarded() {
    const sdk::ApsSlot slot{ApsRequestKind::Video, _config->ADUnitAmazonRewarded(), AmazonVideoWidth,
                            AmazonVideoHeight};
    auto max = _applovinMaxAdsLoader;
    auto config = _config;
    auto logger = _services.Logger;
    // The handlers lower this mark before they ask MAX, so it covers only the wait for Amazon, not
    // the MAX load that follows.
    bool* mark = &_isLoadingRewarded;
    Prepare(
        _rewardAdRequest, slot, "Rewarded",
        [max, config, logger, mark](const sdk::ApsBid& bid) {
            *mark = false;
            logger->Log(Origin(), "APS Rewarded success [" + bid.pricePoint + "]");
            ApplovinMaxAdsLoader::SetRewardedAdLocalExtraParameter(config->ADUnitRewarded(), AmazonAdResponseKey,
                                                                   bid.response);
            max->LoadRewarded();
        },
        [max, config, logger, mark](const sdk::ApsError& error) {
            *mark = false;
            logger->LogWarning(Origin(), fmt::format("APS Rewarded failed [{}:{}]", error.code, error.message));
            ApplovinMaxAdsLoader::SetRewardedAdLocalExtraParameter(config->ADUnitRewarded(), AmazonAdErrorKey,
                                                                   error.nativeError);
            max->LoadRewarded();
        });
    _applovinMaxAdsLoader->InitializeRewarded();
}

void AmazonAdsLoader::CreateBanner() {
    // No mark is passed, as banners and MRECs keep no loading state here.
    if (!SendFirst(_bannerAdRequest, nullptr)) _applovinMaxAdsLoader->CreateBanner();
}

void AmazonAdsLoader::CreateMrec() {
    if (!SendFirst(_mrecAdRequest, nullptr)) _applovinMaxAdsLoader->CreateMrec();
}

void AmazonAdsLoader::LoadInterstitial() {
    // The first call sends the bid request and returns, and the handler loads from MAX. The second
    // finds isSent set and loads from MAX directly, as does a first call whose Send threw.
    if (!SendFirst(_interAdRequest, &_isLoadingInterstitial)) _applovinMaxAdsLoader->LoadInterstitial();
}

void AmazonAdsLoader::LoadRewarded() {
    // Follows the same path as LoadInterstitial, with a request and a mark of its own, so the two
    // formats do not hold each other up.
    if (!SendFirst(_rewardAdRequest, &_isLoadingRewarded)) _applovinMaxAdsLoader->LoadRewarded();
}

}  // namespace gobble::velora
