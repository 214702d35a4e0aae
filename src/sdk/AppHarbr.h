#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "sdk/BackEnds.h"

namespace gobble::sdk {

enum class AppHarbrAdFormat { Banner = 1, Interstitial, Native, Rewarded, RewardedInterstitial, SplashScreen };
ENUM_NAMES(AppHarbrAdFormat, Banner, Interstitial, Native, Rewarded, RewardedInterstitial, SplashScreen)

/// An ad network goes by its name.
using AppHarbrAdNetwork = std::string;

/// An ad that was screened.
struct AppHarbrIncident {
    AppHarbrAdFormat adFormat = AppHarbrAdFormat::Banner;
    AppHarbrAdNetwork adNetwork;
    std::string creativeId;
    std::string adUnitId;
    std::vector<std::string> blockReasons;
};

/// How the screening starts. Whatever has no field here stays off or unset.
struct AppHarbrConfiguration {
    std::string androidApiKey;
    bool isDebug = false;
    int fullScreenAdLimitSeconds = 0;
};

/// AppHarbr's ad-quality screening of the MAX mediation. Calls and callbacks belong to the main thread.
class IAppHarbr {
public:
    Event<const AppHarbrIncident&> OnAdBlocked;
    /// The ad has passed.
    Event<const AppHarbrIncident&> OnAdAnalyzed;

    virtual ~IAppHarbr() = default;

    virtual std::string Version() const = 0;
    /// `onCompleted` is given the error, if there was one.
    virtual void Initialize(const AppHarbrConfiguration& configuration,
                            std::function<void(const std::optional<std::string>&)> onCompleted) = 0;
    virtual void LaunchIntegrationDashboard() = 0;

    virtual void WatchBanner(const std::string& adUnit, const std::string& position) = 0;
    virtual void WatchInterstitial(const std::string& adUnit) = 0;
    virtual void WatchRewarded(const std::string& adUnit) = 0;
};

}  // namespace gobble::sdk
