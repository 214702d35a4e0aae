#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "velora/core/VeloraConfig.h"

namespace gobble::velora {

/// Whether an interstitial may be shown in place of a rewarded ad.
struct RewardedInterstitialConfig {
    bool enabled = false;
    std::vector<std::string> ignoredNetworks = {"Facebook"};

    RECORD_FIELDS(RewardedInterstitialConfig, enabled, ignoredNetworks)
};

/// Which ad formats are in use.
struct AdSlots {
    bool bannerEnabled = true;
    bool interEnabled = true;
    bool rewardEnabled = true;
    bool mrecEnabled = false;
    bool amazonVideoInterstitialEnabled = false;
    int bannerPosition = 7;
    RewardedInterstitialConfig rewardedInterstitial;

    RECORD_FIELDS(AdSlots, bannerEnabled, interEnabled, rewardEnabled, mrecEnabled, amazonVideoInterstitialEnabled,
                  bannerPosition, rewardedInterstitial)
};

/// Ad-quality screening.
struct AppHarbrConfig {
    bool enabled = false;
    std::string apiKey;
    int limitFullscreenAdsInSeconds = 30;
    bool bannerMonitoringEnabled = false;
    int bannerRefreshRate = 10;  // seconds
    bool debuggerEnabled = false;

    RECORD_FIELDS(AppHarbrConfig, enabled, apiKey, limitFullscreenAdsInSeconds, bannerMonitoringEnabled,
                  bannerRefreshRate, debuggerEnabled)
};

/// The watchdog that restarts ad loading.
struct AdLoadWatchdogConfig {
    bool enabled = false;
    int cooldown = 10;  // seconds

    RECORD_FIELDS(AdLoadWatchdogConfig, enabled, cooldown)
};

/// Ad pacing and ad switches.
struct AdConfig {
    int skipAfterAppStart = 30;  // seconds, like the next two
    int skipAfterAnyInterstitial = 35;
    int skipAfterAnyRewarded = 45;
    bool adjustAdRevenueEnabled = false;
    bool maxSdkShowMediationDebugger = false;
    AdSlots adSlots;
    AppHarbrConfig appHarbr;
    AdLoadWatchdogConfig adLoadWatchdog;
    std::string adjustFirstLevelStartToken;

    RECORD_FIELDS(AdConfig, skipAfterAppStart, skipAfterAnyInterstitial, skipAfterAnyRewarded, adjustAdRevenueEnabled,
                  maxSdkShowMediationDebugger, adSlots, appHarbr, adLoadWatchdog, adjustFirstLevelStartToken)
};

/// When the consent flow runs.
struct CmpConfig {
    bool enabled = true;
    bool enabledForEmptyIdfa = false;

    RECORD_FIELDS(CmpConfig, enabled, enabledForEmptyIdfa)
};

/// A goal whose reaching is reported to Adjust.
struct CpaEvent {
    std::string type;
    int value = 0;
    std::string eventKey;

    RECORD_FIELDS(CpaEvent, type, value, eventKey)
};

/// What separates two sessions.
struct SessionTracking {
    int minimalGapBetweenSessions = 120;  // seconds

    RECORD_FIELDS(SessionTracking, minimalGapBetweenSessions)
};

/// Which log messages become exception reports.
struct ExceptionTracking {
    bool enabled = false;
    int timeout = 0;                         // seconds between two reports
    std::vector<int> logLevels = {0, 1, 4};  // `LogType` numbers: Error, Assert, Exception

    RECORD_FIELDS(ExceptionTracking, enabled, timeout, logLevels)
};

/// The kit's share of the remote `game_config` object.
struct RemoteGameConfig : VeloraConfig {
    AdConfig adConfig;
    std::vector<CpaEvent> cpaEvents;
    SessionTracking sessionTracking;
    CmpConfig cmp;
    ExceptionTracking exceptionTracking;

    RECORD_FIELDS(RemoteGameConfig, adConfig, cpaEvents, sessionTracking, cmp, exceptionTracking)
};

}  // namespace gobble::velora
