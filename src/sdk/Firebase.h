#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Reflection.h"
#include "sdk/BackEnds.h"

namespace gobble::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther,
};
ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther)

enum class FirebaseLogLevel { Info, Debug };
ENUM_NAMES(FirebaseLogLevel, Info, Debug)

/// One parameter of an analytics event. `std::monostate` stands for a text that has no value.
struct FirebaseParameter {
    std::string name;
    std::variant<std::monostate, std::string, std::int64_t, double> value;

    bool operator==(const FirebaseParameter&) const = default;
};

/// What the player allows analytics to do: true is granted, false denied.
struct FirebaseConsent {
    bool adStorage = false;
    bool analyticsStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

/// Firebase as far as the kit uses it: the app, Analytics, Crashlytics and callable functions. Any thread.
class IFirebase {
public:
    using FunctionData = std::vector<std::pair<std::string, std::string>>;

    virtual ~IFirebase() = default;

    /// `onChecked` runs on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void StartDefaultApp() = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    virtual void SetConsent(const FirebaseConsent& consent) = 0;

    virtual bool IsCrashlyticsCollectionEnabled() = 0;
    virtual void CrashlyticsLog(const std::string& message) = 0;
    /// Records a non-fatal exception; `cause` is the message of its inner exception.
    virtual void RecordException(const std::string& message, const std::optional<std::string>& cause) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;

    /// Starts a callable function and forgets it.
    virtual void CallFunction(const std::string& function, const FunctionData& data) = 0;
};

}  // namespace gobble::sdk
