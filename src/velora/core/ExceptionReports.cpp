/*
 * Turns a log message into a call of a Firebase function. The handler passes the message to the
 * builder, which adds the app, version and device facts, and gives the finished report to the
 * processor, which sends it as a dictionary.
 */
#include "velora/core/ExceptionReports.h"

#include "engine/platform/Device.h"
#include "sdk/Firebase.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {

std::string FirebaseExceptionReport::Render() const {
    return VeloraUtils::ToJson(*this);
}

IExceptionReport::Dictionary FirebaseExceptionReport::RenderToDictionary() const {
    // The keys are what the receiving function sees, so they are fixed apart from the member
    // names.
    return {
        {"app_id", AppId},
        {"platform", Platform},
        {"app_version", AppVersion},
        {"velora_version", VeloraVersion},
        {"message", Message},
        {"stack_trace", StackTrace},
        {"client_timestamp", TimeStamp},
        {"client_id", ClientId},
    };
}

FirebaseExceptionReport FirebaseReportBuilder::BuildReport(const std::string& condition, const std::string& stackTrace,
                                                           DateTime time) const {
    FirebaseExceptionReport report;
    report.AppId = Velora::Settings().config.app.name;
    // Anything but Android is reported as ios.
    report.Platform = Device::Facts().platform == Platform::Android ? "android" : "ios";
    report.AppVersion = Lumarel::appVersion;
    report.VeloraVersion = Velora::Version;
    report.Message = condition;
    report.StackTrace = stackTrace;
    // The dictionary carries only texts, so the time travels as whole seconds since 1970 in
    // decimal digits.
    report.TimeStamp = std::to_string(time.UnixSeconds());
    report.ClientId = Lumarel::deviceId;
    return report;
}

void FirebaseExceptionProcessor::ProcessReport(const IExceptionReport& report) {
    try {
        sdk::Get<sdk::IFirebase>().CallFunction("exceptionReceiver", report.RenderToDictionary());
    } catch (const std::exception&) {
        // A failed call is logged and goes no further, so reporting an error does not throw a new
        // one at the caller. `std::current_exception` has to be taken inside this handler.
        Velora::Logger().LogError(LoggerServiceConfig::LoggerOrigin, "Error processing exception report",
                                  std::current_exception());
    }
}

void FirebaseExceptionHandler::HandleError(const std::string& condition, const std::string& stackTrace, DateTime time) {
    _processor.ProcessReport(_reportBuilder.BuildReport(condition, stackTrace, time));
}

}  // namespace gobble::velora
