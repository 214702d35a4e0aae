#include "velora/KitTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/BuildFacts.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "sdk/local/LocalSdks.h"
#include "velora/VeloraTypes.h"
#include "velora/core/ServiceEndpoints.h"

namespace gobble::velora {

void KitTest::Install(EngineOptions options) {
    EngineTest::Install(std::move(options));
    sdk::InstallLocalSdks();
    RegisterVeloraTypes();
}

void KitTest::StartEngine() {
    // The flag is set before the work, so the later stages can call this freely and just the first
    // call has an effect.
    if (std::exchange(_isEngineStarted, true)) return;
    EngineTest::SetUp();
    // The endpoints are set once, here, so a server created later would not be used.
    if (!_server) return;
    ServiceEndpoints::Current().PointAt(_server->Url());
    ServiceEndpoints::Current().appToken = kAppToken;
}

void KitTest::CreateKit() {
    StartEngine();
    WriteAsset("scenes/Kit.yaml", "Velora: {template: templates/kit/Velora.yaml}");
    Engine::Launch("Kit");
}

void KitTest::StartKit() {
    CreateKit();
    if (!RunUntil(Velora::Initialized)) throw Error("The kit did not become ready");
    RunFrames(2);
}

void KitTest::InNewProcess(const std::function<void()>& body) {
    // A fork copies the calling thread alone, so a running engine would reach the child without
    // its workers.
    ASSERT_FALSE(_isEngineStarted);
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    pid_t child = -1;
    const auto fork = [&child] { child = ::fork(); };
    if (_server) {
        _server->WhileIdle(fork);
    } else {
        fork();
    }
    ASSERT_NE(child, -1);
    if (child == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        // The child inherits the results recorded so far. With one earlier entry, a clean body
        // leaves the count at 1 and the child reports success.
        const int earlierFailures = result.total_part_count();
        EXPECT_TRUE(Guarded(body));
        // Called by hand because _exit skips the framework's own call. It has to come before the
        // count is compared, as an exception left in the log is a failure too.
        TearDown();
        std::fflush(nullptr);
        // No destructors: the folder and the server are the parent's.
        _exit(result.total_part_count() > earlierFailures ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The status is also nonzero if a signal ended the child, so a crash fails the test as well.
    EXPECT_EQ(status, 0) << "The launch failed; its own messages are above";
}

LoopbackServer& KitTest::Server() {
    if (!_server) _server = std::make_unique<LoopbackServer>();
    return *_server;
}

void KitTest::SetBuiltInConfig(const std::string& document) {
    WriteAsset("resources/" + ConfigName() + ".json", document);
}

void KitTest::WriteDataFile(const std::string& name, const std::string& bytes) {
    Files::Replace(folder.Path() / "data" / name, bytes);
}

std::optional<std::string> KitTest::ReadDataFile(const std::string& name) const {
    const std::filesystem::path path = folder.Path() / "data" / name;
    return Files::Exists(path) ? std::optional(Files::Read(path)) : std::nullopt;
}

std::string KitTest::ConfigName(std::string_view appVersion) {
    // Version "1.2" gives "GameConfig_local_1.2"; without one, the build's own version is used.
    return fmt::format("GameConfig_local_{}", appVersion.empty() ? BuildFacts::Version() : appVersion);
}

std::vector<JsonValue> KitTest::Calls(const std::string& standIn, std::string_view call) const {
    std::vector<JsonValue> calls;
    for (const std::string& line : Strings::Split(ReadDataFile("sdk/" + standIn + ".jsonl").value_or(""), '\n')) {
        if (line.empty()) continue;
        const JsonValue recorded = JsonValue::Parse(line);
        if (call.empty() || recorded["call"].AsText() == call) calls.push_back(recorded);
    }
    return calls;
}

std::vector<std::string> KitTest::EventNames(const std::string& standIn) const {
    std::vector<std::string> names;
    for (const JsonValue& call : Calls(standIn)) {
        // Lines without a text under "name" are skipped, so there can be fewer names than calls.
        if (const auto name = call["name"].AsText()) names.push_back(*name);
    }
    return names;
}

std::vector<JsonValue> KitTest::Events(const std::string& standIn, std::string_view name) const {
    std::vector<JsonValue> events;
    for (const JsonValue& call : Calls(standIn)) {
        if (call["name"].AsText() == name) events.push_back(call["parameters"]);
    }
    return events;
}

std::vector<std::string> KitTest::Column(const std::vector<JsonValue>& objects, std::string_view key) {
    std::vector<std::string> values;
    for (const JsonValue& object : objects) values.push_back(object[key].AsText().value_or(object[key].ToString()));
    return values;
}

}  // namespace gobble::velora
