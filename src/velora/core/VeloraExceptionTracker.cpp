/*
 * Receives the engine's log entries and drops the types that are not targeted. Until the kit is
 * initialized and `Init` has made a handler, matching entries go to the storage; after that they
 * are reported live. `Init` drains the storage through the same `Report` that live entries use.
 */
#include "velora/core/VeloraExceptionTracker.h"

#include <algorithm>

#include "velora/core/Velora.h"

namespace gobble::velora {

void VeloraExceptionTracker::Init(int timeout, const std::vector<int>& logLevels) {
    _timeout = timeout;
    _handler = std::make_unique<FirebaseExceptionHandler>();
    _targetTypes.clear();
    for (const int level : logLevels) _targetTypes.push_back(static_cast<LogType>(level));
    // Comes last because it needs both the handler and the new target types.
    ReportStoredEntries();
}

void VeloraExceptionTracker::Disable() {
    _logListener.reset();
    _storage.Clear();
    Destroy();
}

void VeloraExceptionTracker::ReportStoredEntries() {
    if (!_storage.HasEntries()) return;
    for (const LogType type : _targetTypes) {
        for (const ExceptionStorageEntry& entry : _storage.GetEntriesWithType(type)) {
            Report(entry.Condition, entry.Stacktrace, entry.Time);
        }
    }
    // Also discards stored entries whose type `Init` did not ask for.
    _storage.Clear();
}

void VeloraExceptionTracker::OnEnable() {
    _logListener.emplace([this](const LogEntry& entry) { OnLogMessage(entry); });
}

void VeloraExceptionTracker::OnDisable() {
    _logListener.reset();
}

void VeloraExceptionTracker::OnLogMessage(const LogEntry& entry) {
    if (_isReporting || std::ranges::count(_targetTypes, entry.type) == 0) return;
    if (!Velora::Initialized() || !_handler) {
        _storage.AddEntry(entry.message, entry.stackTrace, entry.type);
        return;
    }
    const double now = Time::Now(Clock::Real);
    // With a timeout of 10, a report at second 100 shuts out entries up to and including second
    // 110; those are dropped, not stored.
    if (now - _lastReportTime <= _timeout) return;
    _lastReportTime = now;
    Report(entry.message, entry.stackTrace, DateTime::UtcNow());
}

void VeloraExceptionTracker::Report(const std::string& condition, const std::string& stackTrace, DateTime time) {
    // What a failing report logs must not start the next one.
    _isReporting = true;
    Guarded([&] { _handler->HandleError(condition, stackTrace, time); });
    _isReporting = false;
}

}  // namespace gobble::velora
