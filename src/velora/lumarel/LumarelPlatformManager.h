#pragma once

#include <string>

#include "sdk/LumarelJava.h"

namespace gobble::velora {

/// The bridge to the Java half of the game-service SDK.
class LumarelPlatformManager {
public:
    static void Init(const std::string& appToken, const std::string& gameId);

    /// Adds the user's source and campaign. An event that comes before the SDK is initialised is dropped.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& appVersion, const std::string& device, const std::string& deviceId,
                          const std::string& deviceIDFA, const std::string& deviceOS, const std::string& fps);

private:
    static void SendEventAndroid(const sdk::LumarelJavaEvent& event);
};

}  // namespace gobble::velora
