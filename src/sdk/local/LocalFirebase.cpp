/*
 * Records Firebase calls with their arguments on the desktop and sends nothing. Each method
 * records first, and a call listed under "fail" throws there, so the rest of the method does not
 * run. Only the dependency check and the Crashlytics question give something back, and both take
 * it from the settings. The dependency check answers through its callback, later and on the worker
 * thread.
 */
#include "sdk/local/LocalFirebase.h"

#include "sdk/local/Answers.h"

namespace gobble::sdk {
namespace {

// Turns the value of an analytics parameter, whichever type it holds, into one the recorder takes.
// A parameter without a value is written as null instead of being dropped.
CallValue ValueOf(const FirebaseParameter& parameter) {
    const auto convert = []<class Value>(const Value& value) -> CallValue {
        if constexpr (std::is_same_v<Value, std::monostate>) {
            return nullptr;
        } else {
            return value;
        }
    };
    return std::visit(convert, parameter.value);
}

}  // namespace

void LocalFirebase::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Record("CheckAndFixDependencies");
    const std::string statusName = TextSetting("dependencyStatus").value_or("Available");
    // No setting means Available, but a text that names no DependencyStatus, such as a misspelt
    // "Availabel", becomes UnavailableOther, so a typing error shows up as a failed check.
    const DependencyStatus status =
        ParseEnum<DependencyStatus>(statusName).value_or(DependencyStatus::UnavailableOther);
    // The callback and the status are held by the closure itself, because this method has returned
    // by the time the answer runs.
    std::function<void()> answer = [onChecked = std::move(onChecked), status] { onChecked(status); };
    const double delay = NumberSetting("dependencyDelay").value_or(0.0);
    // Zero or less goes straight to the worker. A delay of 2.5 waits 2.5 real seconds on the main
    // thread's queue and only then moves to the worker. Either way a stalled call is dropped
    // before anything is posted.
    if (delay <= 0.0) {
        AnswerOnWorker("CheckAndFixDependencies", std::move(answer));
        return;
    }
    // A late answer still comes on the worker, as the real one does.
    AnswerOnMainThread(
        "CheckAndFixDependencies", [answer = std::move(answer)]() mutable { Answers::PostToWorker(std::move(answer)); },
        static_cast<float>(delay));
}

void LocalFirebase::StartDefaultApp() {
    Record("StartDefaultApp");
}

void LocalFirebase::SetLogLevel(FirebaseLogLevel level) {
    Record("SetLogLevel", {{"level", EnumName(level)}});
}

void LocalFirebase::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    CallFields values;
    for (const FirebaseParameter& parameter : parameters) values.emplace_back(parameter.name, ValueOf(parameter));
    Record("LogEvent", {{"name", name}, {"parameters", CallValue::Object(values)}});
}

void LocalFirebase::SetUserProperty(const std::string& property, const std::string& value) {
    Record("SetUserProperty", {{"property", property}, {"value", value}});
}

void LocalFirebase::SetConsent(const FirebaseConsent& consent) {
    Record("SetConsent", {{"adStorage", consent.adStorage},
                          {"analyticsStorage", consent.analyticsStorage},
                          {"adUserData", consent.adUserData},
                          {"adPersonalization", consent.adPersonalization}});
}

bool LocalFirebase::IsCrashlyticsCollectionEnabled() {
    Record("IsCrashlyticsCollectionEnabled");
    return BoolSetting("crashlyticsCollectionEnabled").value_or(true);
}

void LocalFirebase::CrashlyticsLog(const std::string& message) {
    Record("CrashlyticsLog", {{"message", message}});
}

void LocalFirebase::RecordException(const std::string& message, const std::optional<std::string>& cause) {
    CallFields fields{{"message", message}};
    // The field is left out when there is no cause, which keeps that case apart from an empty
    // cause.
    if (cause) fields.emplace_back("cause", *cause);
    Record("RecordException", fields);
}

void LocalFirebase::SetCustomKey(const std::string& key, const std::string& value) {
    Record("SetCustomKey", {{"key", key}, {"value", value}});
}

void LocalFirebase::CallFunction(const std::string& function, const FunctionData& data) {
    Record("CallFunction", {{"function", function}, {"data", ToObject(data)}});
}

}  // namespace gobble::sdk
