#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace gobble::playtest {

/// What the command line says about the launch.
struct SessionOptions {
    EngineOptions engine;          // without a data folder: a fresh, temporary one
    std::filesystem::path config;  // served as the remote configuration
};

/// Something that should have held did not.
class ExpectationFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The command line or a scenario is malformed.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One launch of the game, from the boot scene to the shutdown. A process has at most one.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    /// Shuts the game down. Throws ExpectationFailed if it logged an exception at any time.
    void Finish();

private:
    std::optional<TemporaryFolder> _dataFolder;
    std::optional<LoopbackServer> _server;
    std::atomic<int> _exceptions = 0;
    int _listener = 0;
    bool _isRunning = false;
};

/// Prints one line of results at once.
void Report(const std::string& line);

}  // namespace gobble::playtest
