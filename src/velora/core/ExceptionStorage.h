#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace gobble::velora {

/// A log message that waits to be reported.
struct ExceptionStorageEntry {
    std::string Condition;
    std::string Stacktrace;
    LogType Type = LogType::Error;
    DateTime Time;
};

/// Keeps log messages, in order, until they can be reported.
class ExceptionStorage {
public:
    void AddEntry(std::string condition, std::string stackTrace, LogType type);
    bool HasEntries() const { return !_entries.empty(); }
    /// Takes the entries of one type out.
    std::vector<ExceptionStorageEntry> GetEntriesWithType(LogType type);
    void Clear() { _entries.clear(); }

private:
    std::vector<ExceptionStorageEntry> _entries;
};

}  // namespace gobble::velora
