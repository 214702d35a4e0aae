#pragma once

#include "sdk/AmazonAps.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for the bidding. Every slot gets a bid unless `sdk.json` lists it under "noBid".
class LocalAmazonAps final : public IAmazonAps, private StandIn {
public:
    LocalAmazonAps() : StandIn("amazon") {}

    void Initialize(const std::string& appId) override { Record("Initialize", {{"appId", appId}}); }
    void EnableLogging() override { Record("EnableLogging"); }
    void EnableTestMode() override { Record("EnableTestMode"); }
    void SetMraidVersions(const std::vector<std::string>& versions) override;
    void UseCustomMraidPolicy() override { Record("UseCustomMraidPolicy"); }

    std::shared_ptr<IApsRequest> CreateRequest(const ApsSlot& slot) override;

private:
    class Request;

    void Answer(const std::weak_ptr<Request>& request, const ApsSlot& slot) const;
};

}  // namespace gobble::sdk
