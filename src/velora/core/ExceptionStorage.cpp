/*
 * Queues log messages with the time they arrived and hands them out by type.
 */
#include "velora/core/ExceptionStorage.h"

#include <algorithm>
#include <iterator>

namespace gobble::velora {

void ExceptionStorage::AddEntry(std::string condition, std::string stackTrace, LogType type) {
    _entries.push_back({std::move(condition), std::move(stackTrace), type, DateTime::UtcNow()});
}

std::vector<ExceptionStorageEntry> ExceptionStorage::GetEntriesWithType(LogType type) {
    const auto hasType = [type](const ExceptionStorageEntry& entry) { return entry.Type == type; };
    std::vector<ExceptionStorageEntry> taken;
    std::ranges::copy_if(_entries, std::back_inserter(taken), hasType);
    // Runs after the copy with the same test: Error, Warning, Error returns both errors in order
    // and leaves the warning.
    std::erase_if(_entries, hasType);
    return taken;
}

}  // namespace gobble::velora
