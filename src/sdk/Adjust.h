#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "sdk/BackEnds.h"

namespace gobble::sdk {

enum class AdjustEnvironment { Sandbox, Production };
ENUM_NAMES(AdjustEnvironment, Sandbox, Production)

/// Where an install came from.
struct AdjustAttribution {
    std::string network;
    std::string campaign;
    std::string creative;
    std::string adgroup;
    std::string trackerToken;
    std::optional<double> costAmount;
    std::string costCurrency;
};

/// The report that a session reached Adjust.
struct AdjustSessionSuccess {
    std::string adId;
};

/// What Adjust is started with.
struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Production;
    std::function<void(const AdjustAttribution&)> onAttributionChanged;
    std::function<void(const AdjustSessionSuccess&)> onSessionSuccess;
};

/// An event, known to Adjust by its token.
struct AdjustEvent {
    std::string eventToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// What one ad impression earned.
struct AdjustAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The Adjust attribution SDK. Any thread may call it, and every callback runs on a worker thread.
class IAdjust {
public:
    virtual ~IAdjust() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;

    virtual void IsEnabled(std::function<void(bool)> onAnswer) = 0;
    virtual void GetAdId(std::function<void(const std::string&)> onAnswer) = 0;
    virtual void GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> onAnswer) = 0;
};

}  // namespace gobble::sdk
