#pragma once

#include "sdk/LumarelJava.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for the native half of the game-service SDK.
class LocalLumarel final : public ILumarelJava, private StandIn {
public:
    LocalLumarel() : StandIn("lumarel") {}

    void Init(const std::string& appToken, const std::string& gameId) override;
    void SendEvent(const LumarelJavaEvent& event) override;
    void determineAdvertisingInfo() override;
    bool CheckIdfa() override { return _isLookingUp; }
    std::string IDFA() override { return _advertisingId; }

private:
    bool _isLookingUp = false;
    std::string _advertisingId;
};

}  // namespace gobble::sdk
