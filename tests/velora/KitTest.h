#pragma once

#include <memory>
#include <optional>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "velora/core/JsonValue.h"
#include "velora/core/Velora.h"

namespace gobble::velora {

/// Runs the kit on the stand-ins. Nothing is started until the test says so, so that it can first prepare the data
/// folder, the assets and the server.
class KitTest : public EngineTest {
protected:
    static constexpr const char* kConfigPath = "/mobile/configs/*";
    static constexpr const char* kAppToken = "test-app-token";

    void SetUp() override {}
    void Install(EngineOptions options) override;

    /// Installs the engine and the stand-ins, unless that is done already.
    void StartEngine();
    /// Also launches a scene with the kit object. No frame has run yet.
    void CreateKit();
    /// Also runs until the kit is ready and its first events are handled.
    void StartKit();

    /// One launch of the app: runs the body in a process of its own, on this test's data folder and server.
    /// The test's own process must not have started the engine, and it alone can change or question the server.
    void InNewProcess(const std::function<void()>& body);

    /// Created at the first call, which has to come before the engine starts. Without it the kit is offline.
    LoopbackServer& Server();
    void ServeConfig(std::string document) { Server().Answer(kConfigPath, 200, std::move(document)); }
    /// Takes the place of the game's own built-in copy.
    void SetBuiltInConfig(const std::string& document);
    /// Has to come before the engine starts.
    void SetSdkSettings(const std::string& json) { WriteDataFile("sdk.json", json); }

    void WriteDataFile(const std::string& name, const std::string& bytes);
    std::optional<std::string> ReadDataFile(const std::string& name) const;
    /// The name of both the built-in copy and the cache file.
    static std::string ConfigName(std::string_view appVersion = {});

    /// The lines that a stand-in has recorded in the latest launch; with `call`, only those of that call.
    std::vector<JsonValue> Calls(const std::string& standIn, std::string_view call = {}) const;
    std::vector<std::string> EventNames(const std::string& standIn) const;
    /// The parameters of each event of that name.
    std::vector<JsonValue> Events(const std::string& standIn, std::string_view name) const;

    /// One member of each object: a text as it is, anything else as JSON.
    static std::vector<std::string> Column(const std::vector<JsonValue>& objects, std::string_view key);

private:
    std::unique_ptr<LoopbackServer> _server;
    bool _isEngineStarted = false;
};

}  // namespace gobble::velora
