#pragma once

#include <string>

namespace gobble::velora {

/// Facts about the device that only the kit's Java side knows. Any thread.
class ApplicationUtils {
public:
    static constexpr const char* LoggerOrigin = "ApplicationUtils";

    /// "Unknown" when the platform cannot tell.
    static std::string GetDevicePerformanceClass();
    /// Throws when the platform cannot tell.
    static std::string GetSystemLanguage();
    /// Only iOS has an inactive state.
    static bool IsUIApplicationStateActive() { return true; }
};

}  // namespace gobble::velora
