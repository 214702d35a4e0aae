/*
 * Keeps one stable ads object whose work is done by a replaceable service held in a container. It
 * begins with a waiting service, or with the disabled one when the stored switch is set, and
 * passes ad calls to whichever service the container holds at that moment. OnItemReplaced then
 * hands banner and MREC requests made while waiting to the service that takes over.
 */
#include "velora/ads/AdsService.h"

#include "engine/platform/Preferences.h"
#include "velora/ads/PlaceholderAdsServices.h"

namespace gobble::velora {

AdsService::AdsService() : _container(FirstService(), *this) {}

bool AdsService::IsPermanentlyDisabled() const {
    return Preferences::GetInt(DisabledAdsKey) == 1;
}

void AdsService::DisableAdsService() {
    // Hidden before the swap, because afterwards these calls would no longer reach the service
    // that is showing them.
    HideBanner();
    HideMrec();
    _container.ReplaceItem(std::make_shared<DisabledAdsService>());
    Preferences::SetInt(DisabledAdsKey, 1);
    Preferences::Save();
}

void AdsService::EnableAdsService() {
    // Goes to the container directly, since ReplaceService refuses a swap while the stored switch
    // is still 1.
    _container.ReplaceItem(std::make_shared<NoopAdsService>());
    Preferences::Delete(DisabledAdsKey);
    Preferences::Save();
}

void AdsService::ReplaceService(std::shared_ptr<IAdsService> service) {
    if (!IsPermanentlyDisabled()) _container.ReplaceItem(std::move(service));
}

bool AdsService::IsInitialized() const {
    // The disabled service counts as initialized too.
    return !std::dynamic_pointer_cast<NoopAdsService>(Current());
}

void AdsService::ShowInterstitial(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                  AdCallback callback) {
    Current()->ShowInterstitial(placementId, levelContext, std::move(callback));
}

void AdsService::ShowInterstitialForced(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                        AdCallback callback) {
    Current()->ShowInterstitialForced(placementId, levelContext, std::move(callback));
}

void AdsService::ShowRewardedAd(const std::string& placementId, AdCallback callback,
                                const std::optional<LevelContext>& levelContext) {
    Current()->ShowRewardedAd(placementId, std::move(callback), levelContext);
}

void AdsService::OnItemReplaced(const std::shared_ptr<IAdsService>& oldItem,
                                const std::shared_ptr<IAdsService>& newItem) {
    // Null when a started or disabled service is replaced; nothing is carried over then.
    const auto waiting = std::dynamic_pointer_cast<NoopAdsService>(oldItem);
    if (!waiting || !newItem) return;
    if (waiting->BannerShown) newItem->ShowBanner();
    if (waiting->MrecShown) newItem->ShowMrec();
}

std::shared_ptr<IAdsService> AdsService::FirstService() const {
    if (IsPermanentlyDisabled()) return std::make_shared<DisabledAdsService>();
    return std::make_shared<NoopAdsService>();
}

}  // namespace gobble::velora
