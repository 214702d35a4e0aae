#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "sdk/BackEnds.h"
#include "sdk/MaxRecords.h"

namespace gobble::sdk {

enum class MaxAdFormat { Banner, Interstitial, Rewarded, MRec };
ENUM_NAMES(MaxAdFormat, Banner, Interstitial, Rewarded, MRec)

/// Where a banner or an MREC stands. The remote configuration gives it by number.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
ENUM_NAMES(AdViewPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
           BottomRight)

/// What the mediation reports about the ads of one format. The first argument is always the ad unit.
struct MaxAdEvents {
    Event<const std::string&, const MaxAdInfo&> OnLoaded;
    Event<const std::string&, const MaxErrorInfo&> OnLoadFailed;
    Event<const std::string&, const MaxAdInfo&> OnRevenuePaid;
    /// The second argument is the creative id.
    Event<const std::string&, const std::string&, const MaxAdInfo&> OnReviewCreativeIdGenerated;

    // Full-screen ads only. A show ends with either of the last two.
    Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnRewardReceived;
    Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnDisplayFailed;
    Event<const std::string&, const MaxAdInfo&> OnHidden;
};

/// The AppLovin MAX mediation as far as the kit uses it. Calls and callbacks belong to the main thread.
class IApplovinMax {
public:
    virtual ~IApplovinMax() = default;

    virtual std::string Version() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void(const MaxSdkConfiguration&)> onInitialized) = 0;
    /// Holds default values until the SDK has started.
    virtual MaxSdkConfiguration Configuration() const = 0;
    virtual std::vector<MediatedNetworkInfo> AvailableMediatedNetworks() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual MaxAdEvents& Events(MaxAdFormat format) = 0;
    virtual void SetLocalExtraParameter(MaxAdFormat format, const std::string& adUnit, const std::string& key,
                                        const std::string& value) = 0;
    virtual void LoadAd(MaxAdFormat format, const std::string& adUnit) = 0;

    // Banners and MRECs. A new view is hidden, and loads its ads by itself until that is stopped.
    virtual void CreateAdView(MaxAdFormat format, const std::string& adUnit, AdViewPosition position) = 0;
    virtual void ShowAdView(MaxAdFormat format, const std::string& adUnit) = 0;
    virtual void HideAdView(MaxAdFormat format, const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;

    // Interstitials and rewarded ads.
    virtual bool IsAdReady(MaxAdFormat format, const std::string& adUnit) const = 0;
    virtual void ShowAd(MaxAdFormat format, const std::string& adUnit, const std::string& placement) = 0;
};

}  // namespace gobble::sdk
