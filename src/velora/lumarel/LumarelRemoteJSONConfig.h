#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "velora/core/RemoteGameConfig.h"
#include "velora/lumarel/LumarelLocalization.h"

namespace gobble::velora {

/// The game's ids at other services.
struct LumarelGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;

    RECORD_FIELDS(LumarelGameSettings, facebook_id, facebook_name, ga_key, ga_secret, admob_id)
};

/// The backend's own feature switches.
struct LumarelGameInternals {
    bool gdpr_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;

    RECORD_FIELDS(LumarelGameInternals, gdpr_enabled, banner_enabled, interstitial_enabled, rewarded_enabled)
};

/// The backend's own ad pacing, in seconds.
struct LumarelAdsConfig {
    float between_interstitial = 35.0f;
    float after_rewarded = 45.0f;
    bool test_ads = false;
    float after_start = 30.0f;

    RECORD_FIELDS(LumarelAdsConfig, between_interstitial, after_rewarded, test_ads, after_start)
};

/// The backend's own ad unit ids.
struct LumarelAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;

    RECORD_FIELDS(LumarelAdsInternals, banner_id, interstitial_id, rewarded_id)
};

/// The remote configuration document. Ads follow `game_config.adConfig`, not the backend's own four sections.
struct LumarelRemoteJSONConfig {
    RemoteGameConfig game_config;
    bool debug = false;
    bool mediation_debugger = false;
    LumarelGameSettings game_settings;
    LumarelGameInternals internals;
    LumarelAdsConfig ad_config;
    LumarelAdsInternals ad_internals;
    std::vector<LocalizationData> localization;
    std::string version;

    RECORD_FIELDS(LumarelRemoteJSONConfig, game_config, debug, mediation_debugger, game_settings, internals, ad_config,
                  ad_internals, localization, version)
};

}  // namespace gobble::velora
