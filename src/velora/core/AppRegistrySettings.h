#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace gobble::velora {

/// Switches of the app as a whole.
struct AppFlags {
    bool sendAdRevenue = true;

    RECORD_FIELDS(AppFlags, sendAdRevenue)
};

/// How the Android package is put together.
struct AppAndroidConfig {
    std::string minificationType = "minimal";
    bool noCompressOverride = true;

    RECORD_FIELDS(AppAndroidConfig, minificationType, noCompressOverride)
};

/// The app's identity.
struct AppConfig {
    std::string name;
    std::string code;
    AppFlags flags;
    AppAndroidConfig android;

    RECORD_FIELDS(AppConfig, name, code, flags, android)
};

/// The Firebase project, for the build tooling.
struct FirebaseConfig {
    std::string projectId;
    std::string androidGoogleServiceConfiguration;
    std::string iosGoogleServiceConfiguration;

    RECORD_FIELDS(FirebaseConfig, projectId, androidGoogleServiceConfiguration, iosGoogleServiceConfiguration)
};

/// The Facebook app, for the build tooling.
struct FacebookConfig {
    std::string appId;
    std::string clientToken;

    RECORD_FIELDS(FacebookConfig, appId, clientToken)
};

/// The AppLovin MAX key and the ad unit of each format.
struct ApplovinConfig {
    std::string sdkKey;
    std::string adUnitBanner;
    std::string adUnitInterstitial;
    std::string adUnitRewarded;
    std::string adUnitMrec;

    RECORD_FIELDS(ApplovinConfig, sdkKey, adUnitBanner, adUnitInterstitial, adUnitRewarded, adUnitMrec)
};

/// The Amazon Publisher Services app and the slot of each format.
struct AmazonConfig {
    std::string appId;
    std::string bannerMobile;
    std::string bannerTablet;
    std::string interstitialStatic;
    std::string interstitialVideo;
    std::string rewarded;
    std::string mrec;

    RECORD_FIELDS(AmazonConfig, appId, bannerMobile, bannerTablet, interstitialStatic, interstitialVideo, rewarded,
                  mrec)
};

/// One mediated ad network.
struct MediationConfig {
    std::string network;
    std::string packageName;
    std::string version;

    RECORD_FIELDS(MediationConfig, network, packageName, version)
};

/// The ids that the outside services know the app by in one store.
struct AppMarketConfig {
    std::string lumarelGameId;
    std::string adjustAppToken;
    std::string admobAppId;
    ApplovinConfig applovin;
    AmazonConfig amazon;
    std::vector<MediationConfig> mediations;

    RECORD_FIELDS(AppMarketConfig, lumarelGameId, adjustAppToken, admobAppId, applovin, amazon, mediations)
};

/// The Android stores.
struct AppMarketAndroidConfig {
    AppMarketConfig googlePlay;
    AppMarketConfig amazonStore;

    RECORD_FIELDS(AppMarketAndroidConfig, googlePlay, amazonStore)
};

/// The splash screen, for the build tooling.
struct SplashScreenConfig {
    std::optional<std::string> url;
    std::optional<std::string> color;

    bool IsEmpty() const { return !url || !color; }

    RECORD_FIELDS(SplashScreenConfig, url, color)
};

/// All the settings.
struct AppRegistryConfig {
    AppConfig app;
    FirebaseConfig firebase;
    FacebookConfig facebook;
    AppMarketAndroidConfig android;
    AppMarketConfig ios;
    SplashScreenConfig splashScreen;

    RECORD_FIELDS(AppRegistryConfig, app, firebase, facebook, android, ios, splashScreen)
};

/// The settings document that travels in the build.
struct AppRegistrySettings {
    std::int64_t version = 0;
    AppRegistryConfig config;

    RECORD_FIELDS(AppRegistrySettings, version, config)
};

/// Finds and reads the settings document.
class AppRegistrySettingsResolver {
public:
    static constexpr const char* SettingsResourceName = "VeloraSettings";

    /// Throws when the document is missing, empty or malformed.
    static AppRegistrySettings Load();

    // For the build tooling.
    static std::filesystem::path JsonPath();
    static std::filesystem::path ObsoleteJsonPath();
    static std::string DecodeBase64(std::string_view encoded);
};

/// What the build tooling derives from the settings.
class VeloraSettingsExtensions {
public:
    /// The version of each mediation package; Google Play's entry wins over that of iOS.
    static std::map<std::string, std::string> GetMediationDictionaryFromSettings(const AppRegistrySettings& settings);
};

}  // namespace gobble::velora
