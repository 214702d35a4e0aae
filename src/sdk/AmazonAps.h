#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "sdk/BackEnds.h"

namespace gobble::sdk {

enum class ApsRequestKind { Banner, Interstitial, Video };
ENUM_NAMES(ApsRequestKind, Banner, Interstitial, Video)

/// What a bid is asked for.
struct ApsSlot {
    ApsRequestKind kind = ApsRequestKind::Banner;
    std::string id;
    int width = 0;  // an interstitial has no size
    int height = 0;
};

/// A bid. `response` is opaque and meant for the mediation.
struct ApsBid {
    std::string pricePoint;
    std::string response;
};

/// Why no bid was made. `nativeError` is opaque and meant for the mediation.
struct ApsError {
    int code = 0;
    std::string message;
    std::string nativeError;
};

/// A request for one bid. Once sent, it is answered through one of its handlers.
class IApsRequest {
public:
    std::function<void(const ApsBid&)> onSuccess;
    std::function<void(const ApsError&)> onFailure;

    virtual ~IApsRequest() = default;

    virtual void Send() = 0;
};

/// Amazon Publisher Services, bidding into the MAX mediation. Calls and callbacks belong to the main thread.
class IAmazonAps {
public:
    virtual ~IAmazonAps() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging() = 0;
    virtual void EnableTestMode() = 0;
    virtual void SetMraidVersions(const std::vector<std::string>& versions) = 0;
    virtual void UseCustomMraidPolicy() = 0;

    /// A request that is destroyed is not answered any more.
    virtual std::shared_ptr<IApsRequest> CreateRequest(const ApsSlot& slot) = 0;
};

}  // namespace gobble::sdk
