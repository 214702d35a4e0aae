#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Random.h"
#include "sdk/ApplovinMax.h"
#include "sdk/local/StandIn.h"
#include "sdk/local/TestAdView.h"

namespace gobble::sdk {

/// The desktop stand-in for the mediation. Its ads are drawn on the game's canvas and plainly marked as test ads:
/// a slim banner, an interstitial that can be closed at once, and a rewarded ad that earns its reward after a few
/// seconds. Ads load after a moment; `sdk.json` sets failures, no fill, revenues and networks.
class LocalApplovinMax final : public IApplovinMax, private StandIn {
public:
    LocalApplovinMax();

    std::string Version() const override { return "local-1.0"; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void(const MaxSdkConfiguration&)> onInitialized) override;
    MaxSdkConfiguration Configuration() const override { return _configuration; }
    std::vector<MediatedNetworkInfo> AvailableMediatedNetworks() const override;
    bool IsTablet() const override;
    void SetHasUserConsent(bool hasConsent) override;
    void SetUserId(const std::string& userId) override;
    void ShowMediationDebugger() override;

    MaxAdEvents& Events(MaxAdFormat format) override { return _events[format]; }
    void SetLocalExtraParameter(MaxAdFormat format, const std::string& adUnit, const std::string& key,
                                const std::string& value) override;
    void LoadAd(MaxAdFormat format, const std::string& adUnit) override;

    void CreateAdView(MaxAdFormat format, const std::string& adUnit, AdViewPosition position) override;
    void ShowAdView(MaxAdFormat format, const std::string& adUnit) override;
    void HideAdView(MaxAdFormat format, const std::string& adUnit) override;
    void StopBannerAutoRefresh(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;

    bool IsAdReady(MaxAdFormat format, const std::string& adUnit) const override;
    void ShowAd(MaxAdFormat format, const std::string& adUnit, const std::string& placement) override;

private:
    using Unit = std::pair<MaxAdFormat, std::string>;

    /// The full-screen ad on screen.
    struct Showing {
        int id = 0;
        MaxAdFormat format = MaxAdFormat::Interstitial;
        std::string adUnit;
        MaxAdInfo info;
        TestAdView view;
        bool isRewarded = false;
    };

    MaxAdInfo MakeAd(MaxAdFormat format, const std::string& adUnit);
    void FinishLoad(MaxAdFormat format, const std::string& adUnit);
    bool Chance(std::string_view key);
    void CountDown(int showId, int secondsLeft);
    void Close(int showId);

    std::map<MaxAdFormat, MaxAdEvents> _events;
    std::map<Unit, MaxAdInfo> _loaded;
    std::map<Unit, TestAdView> _views;
    std::optional<Showing> _showing;
    MaxSdkConfiguration _configuration;
    RandomStream _random;
    bool _isInitialized = false;
    int _adCount = 0;
};

}  // namespace gobble::sdk
