/*
 * Reads millisecond clocks through a Java bridge and turns them into seconds, so 2500 becomes 2.5.
 * Both getters go through ReadSeconds and differ just in the method pointer and the error prefix
 * they pass.
 */
#include "velora/core/TimeUtils.h"

#include "sdk/JavaClasses.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

float ReadSeconds(std::int64_t (sdk::IJavaTimeUtils::*readMilliseconds)(), const std::string& errorPrefix) {
    // The lookup of the Java class sits inside the try as well, so its failure also ends in a
    // logged error and 0.
    try {
        return static_cast<float>((sdk::Get<sdk::IJavaTimeUtils>().*readMilliseconds)()) / kMillisecondsPerSecond;
    } catch (const std::exception& error) {
        Velora::Logger().LogError(TimeUtils::LoggerOrigin, errorPrefix + error.what());
        return 0.0f;
    }
}

}  // namespace

float TimeUtils::GetSecondsSinceProcessStarted() {
    return ReadSeconds(&sdk::IJavaTimeUtils::getMillisecondsSinceProcessStart, "GetSecondsSinceProcessStarted  ");
}

float TimeUtils::GetSecondsSinceUnityPlayerActivityCreation() {
    return ReadSeconds(&sdk::IJavaTimeUtils::getMillisecondsSinceUnityPlayerActivityCreation,
                       "GetSecondsSinceUnityPlayerActivityCreation ");
}

}  // namespace gobble::velora
