#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "velora/core/ILoggerService.h"

namespace gobble::velora {

/// Hands each line and custom key to a list of outputs, none of which can keep it from the others.
class LoggerService final : public ILoggerService {
public:
    explicit LoggerService(std::vector<std::shared_ptr<ILoggerOutput>> outputs);

    void Log(std::string_view origin, std::string_view message) override;
    void LogWarning(std::string_view origin, std::string_view message) override;
    void LogError(std::string_view origin, std::string_view message, const std::exception_ptr& ex = {}) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void AddOutput(std::shared_ptr<ILoggerOutput> output) override;

private:
    using CustomKey = std::pair<std::string, std::string>;

    void ForEachOutput(const std::function<void(ILoggerOutput&)>& write);

    std::recursive_mutex _mutex;  // an output may log in its turn
    std::vector<std::shared_ptr<ILoggerOutput>> _outputs;
    std::vector<CustomKey> _customKeys;  // in the order they were first set
};

}  // namespace gobble::velora
