#pragma once

#include <optional>

#include "sdk/Consent.h"

namespace gobble::velora {

/// When the stages of the app's start-up were reached, in seconds since the process or the activity began.
class SystemLoadTracking {
public:
    static constexpr const char* UserIdKey = "Velora_FirebaseUserId";

    static inline float LumarelInitStarted = 0.0f;
    static inline float LumarelInitialized = 0.0f;
    static inline float LumarelInitializedActivity = 0.0f;
    static inline float ApplovinMaxInitStartTime = 0.0f;
    static inline std::optional<sdk::ConsentStatus> ConsentStatus;

    /// Keeps only the first status of the process.
    static void HandleConsentStatusUpdate(sdk::ConsentStatus consentStatus) {
        if (!ConsentStatus) ConsentStatus = consentStatus;
    }
};

}  // namespace gobble::velora
