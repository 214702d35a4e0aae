#pragma once

#include <optional>
#include <string>

#include "engine/core/Reflection.h"

namespace gobble::sdk {

/// The order in which the networks were asked for an ad.
struct MaxWaterfallInfo {
    std::string name;
    std::string testName;
};

/// One ad of the mediation.
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    std::string placement;  // empty until the ad is shown
    double revenue = 0.0;   // US dollars
    std::optional<MaxWaterfallInfo> waterfallInfo;

    std::string ToString() const;
};

/// Other numbers than these may be reported too.
enum class MaxErrorCode { Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, AdNotReady, AdAlreadyShowing };
ENUM_NAMES(MaxErrorCode, Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, AdNotReady, AdAlreadyShowing)

/// Why an ad was not loaded or not displayed.
struct MaxErrorInfo {
    MaxErrorCode code = MaxErrorCode::Unspecified;
    int mediatedNetworkErrorCode = 0;
    std::string adLoadFailureInfo;

    std::string ToString() const;
};

/// What a rewarded ad grants.
struct MaxReward {
    std::string label;
    int amount = 0;
};

enum class NetworkInitializationStatus {
    NotInitialized = -4,
    DoesNotApply = -3,
    Initializing = -2,
    InitializedUnknown = -1,
    InitializedFailure = 0,
    InitializedSuccess = 1,
};

/// One ad network behind the mediation.
struct MediatedNetworkInfo {
    std::string name;
    NetworkInitializationStatus initializationStatus = NetworkInitializationStatus::NotInitialized;
};

/// How the mediation's start ended.
struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

}  // namespace gobble::sdk
