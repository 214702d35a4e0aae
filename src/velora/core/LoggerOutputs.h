#pragma once

#include "velora/core/ILoggerService.h"

namespace gobble::velora {

/// Writes to the engine's log: until the kit is ready, and after that on debug devices only.
class UnityConsoleLoggerOutput final : public ILoggerOutput {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message, const std::exception_ptr& ex) override;
    void SetCustomKey(const std::string&, const std::string&) override {}
};

/// Hands errors and custom keys to the crash reporter.
class CrashlyticsLoggerOutput final : public ILoggerOutput {
public:
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& message, const std::exception_ptr& ex) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
};

/// Turns each error into an analytics event, once the kit is ready.
class AnalyticsLoggerOutput final : public ILoggerOutput {
public:
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& message, const std::exception_ptr& ex) override;
    void SetCustomKey(const std::string&, const std::string&) override {}
};

}  // namespace gobble::velora
