#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace gobble::velora {

/// A destination of the kit's log lines. It is called by one thread at a time.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message, const std::exception_ptr& ex) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// The kit's log. `origin` names the writer and leads the line in square brackets. Any thread.
class ILoggerService {
public:
    virtual ~ILoggerService() = default;

    virtual void Log(std::string_view origin, std::string_view message) = 0;
    virtual void LogWarning(std::string_view origin, std::string_view message) = 0;
    virtual void LogError(std::string_view origin, std::string_view message, const std::exception_ptr& ex = {}) = 0;

    /// Stores a value for crash reports. Outputs that are added later receive it too.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void AddOutput(std::shared_ptr<ILoggerOutput> output) = 0;
};

/// The origin under which the logger's own helpers write.
struct LoggerServiceConfig {
    static constexpr const char* LoggerOrigin = "LoggerService";
};

}  // namespace gobble::velora
