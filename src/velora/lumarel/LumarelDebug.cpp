/*
 * Sends logged exceptions as `unity_exception` events with the active scene's name, the message
 * and the stack trace.
 */
#include "velora/lumarel/LumarelDebug.h"

#include "engine/scene/Scenes.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

constexpr double kQuietSeconds = 5.0;

}  // namespace

void LumarelDebug::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type != LogType::Exception) return;

    // Events are spaced out only while the app is as good as frozen.
    const double now = Time::Now(Clock::Real);
    const bool isFrozen = Time::Delta(Clock::Real) >= kQuietSeconds;
    // After a 6 s frame, an exception 4 s after the last event is skipped; after a 0.02 s frame it
    // is sent.
    if (isFrozen && now - _lastEventTimestamp <= kQuietSeconds) return;
    _lastEventTimestamp = now;

    try {
        const ExceptionData data{Scenes::Active().Name(), condition, stackTrace};
        Lumarel::SendEvent("unity_exception", VeloraUtils::ToJson(data));
    } catch (const std::exception& error) {
        // Logged as information, a type this callback ignores, so a failure cannot trigger another
        // event.
        Log::Info("{}", error.what());
    }
}

}  // namespace gobble::velora
