#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace gobble::velora {

/// The game-service SDK's settings file. The fields are its keys, in its order.
struct LumarelSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool noads = false;
    std::string remoteConfigLoadedVersion;  // the app version that last applied a download
    std::string lastRemoteConfigVersion;    // the configuration version of the last launch

    RECORD_FIELDS(LumarelSavedSettings, deviceId, source, campaign, creative, tracker, externalDeviceId, sourceAppId,
                  level, stage, trackingPopupShown, noads, remoteConfigLoadedVersion, lastRemoteConfigVersion)
};

}  // namespace gobble::velora
