#pragma once

namespace gobble::velora {

/// When the stages of the app's start-up were reached, in seconds since the process or the activity began.
class SystemLoadTracking {
public:
    static constexpr const char* UserIdKey = "Velora_FirebaseUserId";

    static inline float LumarelInitStarted = 0.0f;
    static inline float LumarelInitialized = 0.0f;
    static inline float LumarelInitializedActivity = 0.0f;
};

}  // namespace gobble::velora
