#pragma once

#include <string>

#include "sdk/BackEnds.h"

namespace gobble::sdk {

/// The twelve arguments of the Java method "SendEvent", in their order.
struct LumarelJavaEvent {
    std::string eventName;
    int level = 0;
    int stage = 0;
    std::string context;
    std::string appVersion;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string fps;
    std::string source;
    std::string campaign;
};

/// The Java class com.lumarel.Lumarel, the native half of the game-service SDK. Main thread only.
class ILumarelJava {
public:
    virtual ~ILumarelJava() = default;

    virtual void Init(const std::string& appToken, const std::string& gameId) = 0;
    virtual void SendEvent(const LumarelJavaEvent& event) = 0;

    /// Starts looking up the advertising id. `CheckIdfa` is true until `IDFA` holds the result.
    virtual void determineAdvertisingInfo() = 0;
    virtual bool CheckIdfa() = 0;
    virtual std::string IDFA() = 0;
};

}  // namespace gobble::sdk
