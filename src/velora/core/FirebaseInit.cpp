/*
 * Starts Firebase in steps across threads. `OnStart` asks for the dependency check, whose callback
 * brings the app up, marks it ready, adds the logger outputs that need it and reports the load
 * time. Only the user id goes back to the main thread. Failures end as logged errors, and the game
 * runs on without these outputs.
 */
#include "velora/core/FirebaseInit.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/platform/Preferences.h"
#include "sdk/Firebase.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/KitEvents.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/ApplicationUtils.h"
#include "velora/core/Exceptions.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/LoggerOutputs.h"
#include "velora/core/TimeUtils.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraUtils.h"

namespace gobble::velora {
namespace {

constexpr const char* kUserIdName = "velora_user_id";

// Gives the logger and Firebase the same id under the same name. `BringUp` queues it for the main
// thread, where the preferences are read.
void PublishUserId(ILoggerService& logger) {
    const std::string userId = Preferences::GetString(SystemLoadTracking::UserIdKey);
    logger.SetCustomKey(kUserIdName, userId);
    sdk::Get<sdk::IFirebase>().SetUserProperty(kUserIdName, userId);
}

// The order matters: the default app has to be started before anything else uses Firebase, and the
// outputs come after that because they call it.
void BringUp(ILoggerService& logger, float startTime) {
    sdk::IFirebase& firebase = sdk::Get<sdk::IFirebase>();
    firebase.StartDefaultApp();
    if (Velora::IsDebugDevice()) {
        firebase.SetLogLevel(sdk::FirebaseLogLevel::Debug);
        // Keys set before the outputs are added still reach them, since the logger passes stored
        // keys on to later outputs.
        logger.SetCustomKey("Environment", "Debug");
    }
    logger.SetCustomKey("Platform", VeloraUtils::PlatformName());
    logger.SetCustomKey("PerformanceClass", ApplicationUtils::GetDevicePerformanceClass());

    FirebaseEventBuilder::FirebaseReady = true;
    Velora::Threading().ExecuteOnMainThread([&logger] { PublishUserId(logger); });
    logger.AddOutput(std::make_shared<CrashlyticsLoggerOutput>());
    logger.AddOutput(std::make_shared<AnalyticsLoggerOutput>());

    // The event works out the elapsed time once, and the log line below reuses that value, so both
    // show the same duration.
    const SubsystemLoadEvent loaded("Firebase", FirebaseInit::FirebaseVersion, startTime);
    Velora::Analytics().TrackEvent(loaded);
    logger.Log(Velora::LoggerOrigin,
               fmt::format("Firebase initialized @ {}s", NumberText::Fixed(loaded.ProcessTime, 2)));
}

// Call this only from a catch block; elsewhere `std::current_exception` is null and the cause is
// lost.
void ReportFailure(ILoggerService& logger) {
    logger.LogError(FirebaseInit::LoggerOrigin, "Firebase init failure", std::current_exception());
}

/// Runs on a worker thread, and so touches nothing of the scene.
void OnDependenciesChecked(ILoggerService& logger, float startTime, sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
        // Nothing was thrown here, so an exception is made from the text for outputs that record
        // one.
        const std::string text = fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status));
        logger.LogError(FirebaseInit::LoggerOrigin, text, MakeException(text));
        return;
    }
    try {
        BringUp(logger, startTime);
    } catch (const std::exception&) {
        ReportFailure(logger);
    }
}

}  // namespace

void FirebaseInit::OnStart() {
    // Taken before the check begins, so the reported load time includes it.
    const float startTime = TimeUtils::GetSecondsSinceProcessStarted();
    try {
        // `std::ref` keeps the logger from being copied into the callback, which may run long
        // after this method has returned.
        sdk::Get<sdk::IFirebase>().CheckAndFixDependencies(
            std::bind_front(OnDependenciesChecked, std::ref(*_logger), startTime));
    } catch (const std::exception&) {
        ReportFailure(*_logger);
    }
}

}  // namespace gobble::velora
