/*
 * Passes initialisation and events on to the Java SDK. The source and campaign are read from
 * `Lumarel` at the time of each event, so a change of attribution affects later events only.
 */
#include "velora/lumarel/LumarelPlatformManager.h"

#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {

void LumarelPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    sdk::Get<sdk::ILumarelJava>().Init(appToken, gameId);
}

void LumarelPlatformManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                                       const std::string& appVersion, const std::string& device,
                                       const std::string& deviceId, const std::string& deviceIDFA,
                                       const std::string& deviceOS, const std::string& fps) {
    // Nothing is queued for later, so a caller whose event must arrive has to wait for this state
    // first.
    if (Lumarel::CurrentState != Lumarel::State::Initialized) return;
    SendEventAndroid({eventName, level, stage, context, appVersion, device, deviceId, deviceIDFA, deviceOS, fps,
                      Lumarel::source, Lumarel::campaign});
}

void LumarelPlatformManager::SendEventAndroid(const sdk::LumarelJavaEvent& event) {
    sdk::Get<sdk::ILumarelJava>().SendEvent(event);
}

}  // namespace gobble::velora
