/*
 * Passes log lines on to the console, to Crashlytics and to analytics. The console takes lines of
 * all levels, while the other two act on errors, and Crashlytics on custom keys as well.
 */
#include "velora/core/LoggerOutputs.h"

#include "engine/core/Log.h"
#include "sdk/Firebase.h"
#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/KitEvents.h"
#include "velora/core/Exceptions.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

// Open to all until the kit is initialized; after that only debug devices write. The order of the
// test keeps `IsDebugDevice` from being asked too early.
bool IsConsoleOpen() {
    return !Velora::Initialized() || Velora::IsDebugDevice();
}

}  // namespace

void UnityConsoleLoggerOutput::Log(const std::string& message) {
    // The message is passed as an argument, so braces in it are not read as placeholders.
    if (IsConsoleOpen()) gobble::Log::Info("{}", message);
}

void UnityConsoleLoggerOutput::LogWarning(const std::string& message) {
    if (IsConsoleOpen()) gobble::Log::Warning("{}", message);
}

void UnityConsoleLoggerOutput::LogError(const std::string& message, const std::exception_ptr& ex) {
    if (IsConsoleOpen()) gobble::Log::Error("{} {}", message, MessageOf(ex));
}

void CrashlyticsLoggerOutput::LogError(const std::string& message, const std::exception_ptr& ex) {
    // An exception is recorded under its own message; a plain error becomes a line of the
    // Crashlytics log.
    if (ex) {
        sdk::Get<sdk::IFirebase>().RecordException(MessageOf(ex), std::nullopt);
    } else {
        sdk::Get<sdk::IFirebase>().CrashlyticsLog(message);
    }
}

void CrashlyticsLoggerOutput::SetCustomKey(const std::string& key, const std::string& value) {
    sdk::Get<sdk::IFirebase>().SetCustomKey(key, value);
}

void AnalyticsLoggerOutput::LogError(const std::string& message, const std::exception_ptr& ex) {
    // Errors from before initialization are not tracked.
    if (Velora::Initialized()) Velora::Analytics().TrackEvent(VeloraExceptionEvent(ex, message));
}

}  // namespace gobble::velora
