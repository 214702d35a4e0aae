#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Reflection.h"

namespace gobble::velora {

/// A log message made ready for sending.
class IExceptionReport {
public:
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    virtual ~IExceptionReport() = default;

    /// As a JSON object.
    virtual std::string Render() const = 0;
    virtual Dictionary RenderToDictionary() const = 0;
};

/// Makes a report of a log message.
template <class T>
class IReportBuilder {
public:
    virtual ~IReportBuilder() = default;

    virtual T BuildReport(const std::string& condition, const std::string& stackTrace, DateTime time) const = 0;
};

/// Sends a report on its way.
class IExceptionProcessor {
public:
    virtual ~IExceptionProcessor() = default;

    virtual void ProcessReport(const IExceptionReport& report) = 0;
};

/// Takes the log messages that are to be reported.
class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;

    virtual void HandleError(const std::string& condition, const std::string& stackTrace, DateTime time) = 0;
};

/// The report that the Firebase function takes.
class FirebaseExceptionReport final : public IExceptionReport {
public:
    std::string AppId;
    std::string Platform;
    std::string AppVersion;
    std::string VeloraVersion;
    std::string Message;
    std::string StackTrace;
    std::string TimeStamp;
    std::string ClientId;

    std::string Render() const override;
    Dictionary RenderToDictionary() const override;

    RECORD_FIELDS(FirebaseExceptionReport, AppId, Platform, AppVersion, VeloraVersion, Message, StackTrace, TimeStamp,
                  ClientId)
};

/// Adds what identifies the app and the device to a log message.
class FirebaseReportBuilder final : public IReportBuilder<FirebaseExceptionReport> {
public:
    FirebaseExceptionReport BuildReport(const std::string& condition, const std::string& stackTrace,
                                        DateTime time) const override;
};

/// Calls the Firebase function and does not wait for it.
class FirebaseExceptionProcessor final : public IExceptionProcessor {
public:
    void ProcessReport(const IExceptionReport& report) override;
};

/// Reports log messages to the app's Firebase project.
class FirebaseExceptionHandler final : public IExceptionHandler {
public:
    void HandleError(const std::string& condition, const std::string& stackTrace, DateTime time) override;

private:
    FirebaseReportBuilder _reportBuilder;
    FirebaseExceptionProcessor _processor;
};

}  // namespace gobble::velora
