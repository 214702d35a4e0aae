/*
 * Prefixes each line with its origin and passes it, under one lock, to the outputs in the order
 * they were added. Custom keys take the same path but are also kept, so that an output added later
 * can be brought up to date. Outputs may call back in while the lock is held, so the loops allow
 * for the lists growing under them.
 */
#include "velora/core/LoggerService.h"

#include <algorithm>

#include <fmt/format.h>

namespace gobble::velora {
namespace {

std::string Line(std::string_view origin, std::string_view message) {
    return fmt::format("[{}] {}", origin, message);
}

}  // namespace

LoggerService::LoggerService(std::vector<std::shared_ptr<ILoggerOutput>> outputs) : _outputs(std::move(outputs)) {}

void LoggerService::Log(std::string_view origin, std::string_view message) {
    const std::string line = Line(origin, message);
    ForEachOutput([&](ILoggerOutput& output) { output.Log(line); });
}

void LoggerService::LogWarning(std::string_view origin, std::string_view message) {
    const std::string line = Line(origin, message);
    ForEachOutput([&](ILoggerOutput& output) { output.LogWarning(line); });
}

void LoggerService::LogError(std::string_view origin, std::string_view message, const std::exception_ptr& ex) {
    const std::string line = Line(origin, message);
    ForEachOutput([&](ILoggerOutput& output) { output.LogError(line, ex); });
}

// Storing and passing on happen under one lock, so an AddOutput on another thread cannot slip
// between them and end up with an outdated value.
void LoggerService::SetCustomKey(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_mutex);
    const auto stored = std::ranges::find(_customKeys, key, &CustomKey::first);
    if (stored == _customKeys.end()) {
        _customKeys.emplace_back(key, value);
    } else {
        stored->second = value;
    }
    ForEachOutput([&](ILoggerOutput& output) { output.SetCustomKey(key, value); });
}

void LoggerService::AddOutput(std::shared_ptr<ILoggerOutput> output) {
    const std::scoped_lock lock(_mutex);
    _outputs.push_back(output);
    // Walks a copy, because an output may set a key of its own here, which could move the elements
    // of `_customKeys`.
    for (const auto& [key, value] : std::vector(_customKeys)) output->SetCustomKey(key, value);
}

void LoggerService::ForEachOutput(const std::function<void(ILoggerOutput&)>& write) {
    const std::scoped_lock lock(_mutex);
    // By index, because an output may add another.
    for (std::size_t i = 0; i < _outputs.size(); ++i) {
        try {
            write(*_outputs[i]);
        } catch (...) {
            // There is nowhere left to report a failure of the log itself.
        }
    }
}

}  // namespace gobble::velora
