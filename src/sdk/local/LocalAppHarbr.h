#pragma once

#include <set>

#include "engine/core/Random.h"
#include "sdk/AppHarbr.h"
#include "sdk/MaxRecords.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for the ad-quality screening. It screens each ad that the mediation's stand-in loads for a
/// watched ad unit, and lets it pass unless `sdk.json` asks for blocks.
class LocalAppHarbr final : public IAppHarbr, private StandIn {
public:
    LocalAppHarbr();

    std::string Version() const override { return "local-1.0"; }
    void Initialize(const AppHarbrConfiguration& configuration,
                    std::function<void(const std::optional<std::string>&)> onCompleted) override;
    void LaunchIntegrationDashboard() override { Record("LaunchIntegrationDashboard"); }

    void WatchBanner(const std::string& adUnit, const std::string& position) override;
    void WatchInterstitial(const std::string& adUnit) override;
    void WatchRewarded(const std::string& adUnit) override;

private:
    void Watch(AppHarbrAdFormat format, const std::string& adUnit);
    void Screen(AppHarbrAdFormat format, const std::string& adUnit, const MaxAdInfo& info);

    std::set<std::string> _watched;
    RandomStream _random;
};

}  // namespace gobble::sdk
