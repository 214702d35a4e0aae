#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "velora/core/ExceptionReports.h"
#include "velora/core/ExceptionStorage.h"
#include "velora/core/MainThreadLogListener.h"

namespace gobble::velora {

/// Turns failures in the engine's log into reports, at most one an interval. Until the kit is ready it stores them.
class VeloraExceptionTracker final : public Component {
public:
    /// `timeout` is the interval in seconds; `logLevels` are the `LogType` numbers to report.
    void Init(int timeout, const std::vector<int>& logLevels);
    /// Stops for good and removes the component.
    void Disable();

    /// Reports what was stored, type by type and regardless of the interval.
    void ReportStoredEntries();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLogMessage(const LogEntry& entry);
    void Report(const std::string& condition, const std::string& stackTrace, DateTime time);

    int _timeout = 0;
    double _lastReportTime = 0.0;
    bool _isReporting = false;
    ExceptionStorage _storage;
    std::unique_ptr<IExceptionHandler> _handler;
    std::vector<LogType> _targetTypes = {LogType::Error, LogType::Assert, LogType::Exception};
    std::optional<MainThreadLogListener> _logListener;

    SCENE_FIELDS(VeloraExceptionTracker)
};

}  // namespace gobble::velora
