#pragma once

#include <functional>
#include <optional>
#include <string>

#include "velora/analytics/LevelContext.h"

namespace gobble::velora {

/// Told true when the ad was shown to its end or its reward was earned, and false otherwise. May be empty.
using AdCallback = std::function<void(bool)>;

/// Something that becomes usable only some time after it was created.
class IDeferredReady {
public:
    virtual ~IDeferredReady() = default;

    virtual bool IsReady() const = 0;
};

/// Shows ads. Every show request is answered exactly once. Main thread only.
class IAdsService : public IDeferredReady {
public:
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;

    virtual void ShowInterstitial(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                  AdCallback callback) = 0;
    virtual void ShowInterstitialForced(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                        AdCallback callback) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialReadyForShow() const = 0;

    virtual void ShowRewardedAd(const std::string& placementId, AdCallback callback,
                                const std::optional<LevelContext>& levelContext) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsRewardedAdReadyForShow() const = 0;
};

/// The origin under which everything about ads is logged.
struct AdsServiceConfig {
    static constexpr const char* LoggerOrigin = "AdsService";
};

}  // namespace gobble::velora
