/*
 * Answers questions about launch time, device class and language from the process clock, the
 * settings and the current culture. The two time getters share one calculation and differ only in
 * their starting point, and both language getters share one lookup.
 */
#include "sdk/local/LocalJava.h"

#include "engine/core/Culture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace gobble::sdk {
namespace {

// Taken while the program's static objects are set up, the earliest moment this code can observe.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

/// The engine's clocks stand still while the app loads, which is the very time that is measured here.
std::int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    using Seconds = std::chrono::duration<double>;
    // In a simulated run the starting point is ignored, so both getters give the same engine time
    // and do not depend on the speed of the machine.
    const Seconds elapsed = Engine::IsSimulated() ? Seconds(Time::RealtimeSinceStartup())
                                                  : Seconds(std::chrono::steady_clock::now() - start);
    // Rounds to the nearest millisecond instead of cutting off: 1.2346 s gives 1235.
    return std::chrono::round<std::chrono::milliseconds>(elapsed).count();
}

}  // namespace

std::int64_t LocalJava::getMillisecondsSinceProcessStart() {
    Record("getMillisecondsSinceProcessStart");
    return MillisecondsSince(kProcessStart);
}

std::int64_t LocalJava::getMillisecondsSinceUnityPlayerActivityCreation() {
    Record("getMillisecondsSinceUnityPlayerActivityCreation");
    return MillisecondsSince(_activityCreation);
}

std::optional<std::string> LocalJava::getDevicePerformanceClass() {
    Record("getDevicePerformanceClass");
    const std::string label = TextSetting("performanceClass").value_or("Desktop");
    // An empty text in the settings is the way to ask for "no class", since leaving the setting
    // out gives "Desktop".
    return label.empty() ? std::nullopt : std::optional(label);
}

std::string LocalJava::getSystemLanguage() {
    Record("getSystemLanguage");
    return Language();
}

std::string LocalJava::getLanguage() {
    Record("getLanguage");
    return Language();
}

std::string LocalJava::Language() const {
    return TextSetting("language").value_or(Culture::Current().language);
}

}  // namespace gobble::sdk
