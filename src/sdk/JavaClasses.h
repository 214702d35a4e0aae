#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/BackEnds.h"

namespace gobble::sdk {

/// The Java class com.tarnwell.velora.TimeUtils. Any thread; a failed call throws.
class IJavaTimeUtils {
public:
    virtual ~IJavaTimeUtils() = default;

    virtual std::int64_t getMillisecondsSinceProcessStart() = 0;
    virtual std::int64_t getMillisecondsSinceUnityPlayerActivityCreation() = 0;
};

/// The Java class com.tarnwell.velora.SystemUtils. Any thread; a failed call throws.
class IJavaSystemUtils {
public:
    virtual ~IJavaSystemUtils() = default;

    virtual std::optional<std::string> getDevicePerformanceClass() = 0;
    virtual std::string getSystemLanguage() = 0;
};

/// The default instance of the Java class java.util.Locale. A failed call throws.
class IJavaLocale {
public:
    virtual ~IJavaLocale() = default;

    virtual std::string getLanguage() = 0;
};

}  // namespace gobble::sdk
