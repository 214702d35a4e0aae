/*
 * Wraps another ads service and decides when an interstitial may go to it. CanShowInterstitial
 * compares the current time with the app start and with the end of the last successful
 * interstitial and rewarded ad. Those two times are written by the callback that Completion puts
 * around the caller's own, so a pause starts when the wrapped service reports success, not when
 * the show is requested.
 */
#include "velora/ads/RateLimitedAdsService.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "velora/core/IDataService.h"

namespace gobble::velora {

RateLimitedAdsService::RateLimitedAdsService(std::shared_ptr<IAdsService> impl, VeloraBaseServices services)
    : _impl(std::move(impl)), _services(std::move(services)) {}

float RateLimitedAdsService::GetSecondsSinceStart() {
    return static_cast<float>(Time::RealtimeSinceStartup());
}

// Runs the time checks first and logs the one that refuses. The limits are read anew on each call,
// so changed settings apply to the next request.
bool RateLimitedAdsService::CanShowInterstitial() const {
    const AdConfig& config = _services.Data->AdConfig();
    const float now = GetSecondsSinceStart();
    const auto refuse = [this](const std::string& message) {
        _services.Logger->Log(AdsServiceConfig::LoggerOrigin, "Interstitial rate-limited | " + message);
        return false;
    };
    if (now < static_cast<float>(config.skipAfterAppStart)) {
        return refuse(
            fmt::format("skipAfterAppStart: {} | Seconds since start: {:.2f}", config.skipAfterAppStart, now));
    }
    // With a limit of 30 and the last interstitial finished at 100, a request at 120 is refused
    // (20 < 30) and one at 130 passes. Before any interstitial the stored time is 0, so this limit
    // also counts from the app start.
    const float sinceInter = now - _lastInterstitialPerformedAt;
    if (sinceInter < static_cast<float>(config.skipAfterAnyInterstitial)) {
        return refuse(
            fmt::format("skipAfterAnyInterstitial: {} | Seconds since inter: {:.2f} | Seconds since start: {:.2f} | "
                        "Last inter at: {:.2f}",
                        config.skipAfterAnyInterstitial, sinceInter, now, _lastInterstitialPerformedAt));
    }
    const float sinceReward = now - _lastRewardedPerformedAt;
    if (sinceReward < static_cast<float>(config.skipAfterAnyRewarded)) {
        return refuse(
            fmt::format("skipAfterAnyRewarded: {} | Seconds since reward: {:.2f} | Seconds since start: {:.2f} | "
                        "Last rewarded at: {:.2f}",
                        config.skipAfterAnyRewarded, sinceReward, now, _lastRewardedPerformedAt));
    }
    return _impl->IsInterstitialReady();
}

// A false result leaves the time alone, so a failed show does not start a pause.
void RateLimitedAdsService::RegisterInterstitial(bool isShown) {
    if (isShown) _lastInterstitialPerformedAt = GetSecondsSinceStart();
}

void RateLimitedAdsService::RegisterRewarded(bool isShown) {
    if (isShown) _lastRewardedPerformedAt = GetSecondsSinceStart();
}

AdCallback RateLimitedAdsService::Completion(AdCallback callback, void (RateLimitedAdsService::*note)(bool)) {
    return [this, alive = std::weak_ptr(_alive), note, callback = std::move(callback)](bool result) {
        // The callback may outlive this object. The weak pointer tells whether the members still
        // exist; the caller is answered either way.
        if (alive.lock()) (this->*note)(result);
        // Runs after the time is noted, so an interstitial requested from inside the callback
        // already meets the new pause.
        if (callback) callback(result);
    };
}

void RateLimitedAdsService::ShowInterstitial(const std::string& placementId,
                                             const std::optional<LevelContext>& levelContext, AdCallback callback) {
    // The wrapped service is not called on refusal, so the caller must be answered here.
    if (!CanShowInterstitial()) {
        if (callback) callback(false);
        return;
    }
    _impl->ShowInterstitial(placementId, levelContext,
                            Completion(std::move(callback), &RateLimitedAdsService::RegisterInterstitial));
}

void RateLimitedAdsService::ShowInterstitialForced(const std::string& placementId,
                                                   const std::optional<LevelContext>& levelContext,
                                                   AdCallback callback) {
    // The time checks are left out, yet a successful show still starts the pause for later
    // unforced interstitials.
    _impl->ShowInterstitial(placementId, levelContext,
                            Completion(std::move(callback), &RateLimitedAdsService::RegisterInterstitial));
}

bool RateLimitedAdsService::IsInterstitialReadyForShow() const {
    // Readiness comes first so that polling without a loaded ad does not fill the log with
    // rate-limit messages.
    return _impl->IsInterstitialReady() && CanShowInterstitial();
}

void RateLimitedAdsService::ShowRewardedAd(const std::string& placementId, AdCallback callback,
                                           const std::optional<LevelContext>& levelContext) {
    _impl->ShowRewardedAd(placementId, Completion(std::move(callback), &RateLimitedAdsService::RegisterRewarded),
                          levelContext);
}

}  // namespace gobble::velora
