#pragma once

#include <optional>

#include "sdk/Consent.h"

namespace gobble::velora {

/// When the stages of the app's start-up were reached, in seconds since the process or the activity began, and the
/// user id of the installation. Main thread only.
class SystemLoadTracking {
public:
    static constexpr const char* UserIdKey = "Velora_FirebaseUserId";

    static inline float SubsystemRegistration = 0.0f;
    static inline float AfterAssembliesLoaded = 0.0f;
    static inline float BeforeSplashScreen = 0.0f;
    static inline float RuntimeInitialized = 0.0f;
    static inline float SubsystemRegistrationActivity = 0.0f;
    static inline float AfterAssembliesLoadedActivity = 0.0f;
    static inline float BeforeSplashScreenActivity = 0.0f;
    static inline float RuntimeInitializedActivity = 0.0f;

    static inline float LumarelInitStarted = 0.0f;
    static inline float LumarelInitialized = 0.0f;
    static inline float LumarelInitializedActivity = 0.0f;
    static inline float ApplovinMaxInitStartTime = 0.0f;
    static inline std::optional<sdk::ConsentStatus> ConsentStatus;

    /// Hooks the four load phases of the engine. Once, before the engine launches.
    static void Install();

    static void OnSubsystemRegistration();
    /// Also makes the user id.
    static void OnAfterAssembliesLoaded();
    static void OnBeforeSplashScreen();
    static void OnRuntimeInitialized();

    /// Makes the installation's user id, once: a ULID that never changes afterwards.
    static void SetupUserId();

    /// Keeps only the first status of the process.
    static void HandleConsentStatusUpdate(sdk::ConsentStatus consentStatus) {
        if (!ConsentStatus) ConsentStatus = consentStatus;
    }
};

}  // namespace gobble::velora
