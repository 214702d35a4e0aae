/*
 * Lets the game run against IAdjust without the real SDK, with the answers coming back through
 * callbacks on the worker thread.
 */
#pragma once

#include "sdk/Adjust.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for Adjust.
class LocalAdjust final : public IAdjust, private StandIn {
public:
    LocalAdjust() : StandIn("adjust") {}

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& adRevenue) override;
    void IsEnabled(std::function<void(bool)> onAnswer) override;
    void GetAdId(std::function<void(const std::string&)> onAnswer) override;
    void GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> onAnswer) override;

private:
    // Shared by Start and the query methods, so that both report the same values unless a separate
    // sessionAdId is set.
    std::string AdId() const;
    std::optional<AdjustAttribution> Attribution() const;
};

}  // namespace gobble::sdk
