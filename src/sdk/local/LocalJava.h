#pragma once

#include <chrono>

#include "sdk/JavaClasses.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for the small Java classes. Its creation counts as that of the activity.
class LocalJava final : public IJavaTimeUtils, public IJavaSystemUtils, public IJavaLocale, private StandIn {
public:
    LocalJava() : StandIn("java") {}

    std::int64_t getMillisecondsSinceProcessStart() override;
    std::int64_t getMillisecondsSinceUnityPlayerActivityCreation() override;
    std::optional<std::string> getDevicePerformanceClass() override;
    std::string getSystemLanguage() override;
    std::string getLanguage() override;

private:
    std::string Language() const;

    std::chrono::steady_clock::time_point _activityCreation = std::chrono::steady_clock::now();
};

}  // namespace gobble::sdk
