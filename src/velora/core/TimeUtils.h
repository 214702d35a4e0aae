#pragma once

namespace gobble::velora {

/// The clocks of the load-time analytics. Any thread; when the platform cannot answer they log an error and give 0.
class TimeUtils {
public:
    static constexpr const char* LoggerOrigin = "TimeUtils";

    static float GetSecondsSinceProcessStarted();
    static float GetSecondsSinceUnityPlayerActivityCreation();
};

}  // namespace gobble::velora
