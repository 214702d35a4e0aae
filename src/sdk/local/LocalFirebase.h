/*
 * Declares the recorder that takes Firebase's place on the desktop; the private base keeps the
 * recording and settings helpers away from callers, who see IFirebase alone.
 */
#pragma once

#include "sdk/Firebase.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for Firebase.
class LocalFirebase final : public IFirebase, private StandIn {
public:
    // The name selects the section of the settings and the record file, so changing it orphans
    // existing settings.
    LocalFirebase() : StandIn("firebase") {}

    // `onChecked` can run after this returns, on another thread, and not at all when the call is
    // stalled.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void StartDefaultApp() override;
    void SetLogLevel(FirebaseLogLevel level) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SetConsent(const FirebaseConsent& consent) override;
    bool IsCrashlyticsCollectionEnabled() override;
    void CrashlyticsLog(const std::string& message) override;
    void RecordException(const std::string& message, const std::optional<std::string>& cause) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void CallFunction(const std::string& function, const FunctionData& data) override;
};

}  // namespace gobble::sdk
