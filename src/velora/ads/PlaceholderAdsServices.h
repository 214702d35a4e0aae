#pragma once

#include "velora/ads/IAdsService.h"

namespace gobble::velora {

/// Has no full-screen ad, and says so to every request at once.
class EmptyAdsService : public IAdsService {
public:
    void ShowInterstitial(const std::string&, const std::optional<LevelContext>&, AdCallback callback) override {
        Refuse(callback);
    }
    void ShowInterstitialForced(const std::string&, const std::optional<LevelContext>&, AdCallback callback) override {
        Refuse(callback);
    }
    void ShowRewardedAd(const std::string&, AdCallback callback, const std::optional<LevelContext>&) override {
        Refuse(callback);
    }

    bool IsInterstitialReady() const override { return false; }
    bool IsInterstitialReadyForShow() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    bool IsRewardedAdReadyForShow() const override { return false; }

private:
    static void Refuse(const AdCallback& callback) {
        if (callback) callback(false);
    }
};

/// Serves until ads have started, and remembers what should be on screen by then.
class NoopAdsService final : public EmptyAdsService {
public:
    bool BannerShown = false;
    bool MrecShown = false;

    void ShowBanner() override { BannerShown = true; }
    void HideBanner() override { BannerShown = false; }
    void ShowMrec() override { MrecShown = true; }
    void HideMrec() override { MrecShown = false; }
    bool IsReady() const override { return false; }
};

/// Serves while ads are switched off for good.
class DisabledAdsService final : public EmptyAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    bool IsReady() const override { return true; }
};

}  // namespace gobble::velora
