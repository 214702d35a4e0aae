/*
 * Sets up the options, data folder and optional configuration server before launching the game,
 * and counts the exceptions logged from launch to shutdown so that Finish can fail on them.
 */
#include "playtest/Session.h"

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "velora/core/ServiceEndpoints.h"

namespace gobble::playtest {

Session::Session(SessionOptions options) {
    options.engine.isSimulated = true;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = _dataFolder.emplace().Path();
    InstallApplication(options.engine);

    if (!options.config.empty()) {
        constexpr int kOk = 200;
        _server.emplace().Answer("/*", kOk, AssetFile{options.config, options.config}.Read());
        velora::ServiceEndpoints::Current().configHost = _server->Url();
    }

    _listener = Log::AddListener([this](const LogEntry& entry) { _exceptions += entry.type == LogType::Exception; });
    try {
        Engine::Launch(Scenes::kBootScene);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the listener, which holds
        // `this`, has to go here.
        Log::RemoveListener(_listener);
        throw;
    }
    _isRunning = true;
}

Session::~Session() {
    if (_isRunning) Engine::Shutdown();
    Log::RemoveListener(_listener);
}

void Session::Finish() {
    // Clearing the flag first keeps the destructor from shutting down again. The listener is still
    // attached, so exceptions logged during the shutdown count too.
    if (std::exchange(_isRunning, false)) Engine::Shutdown();
    if (_exceptions > 0) throw ExpectationFailed(fmt::format("the game logged {} exceptions", _exceptions.load()));
}

void Report(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

}  // namespace gobble::playtest
