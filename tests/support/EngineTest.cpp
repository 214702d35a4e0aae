/*
 * Starts an engine for one test, steps it frame by frame at a fixed length and collects its log.
 * The log listener is added before the engine is installed and removed after it has shut down, so
 * messages from both ends are caught. The collected entries are shared with whichever thread logs,
 * hence the lock.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/Install.h"
#include "engine/scene/Assets.h"

namespace gobble {

void EngineTest::SetUp() {
    // A failure here returns before the listener is added, and TearDown then finds nothing to
    // undo.
    ASSERT_TRUE(Engine::DataFolder().empty()) << "Each test needs a process of its own: use ctest or --gtest_filter";
    _listener = Log::AddListener([this](const LogEntry& entry) {
        const std::lock_guard lock(_logMutex);
        _log.push_back(entry);
    });
    EngineOptions options{.dataFolder = folder.Path() / "data", .isSimulated = true};
    Configure(options);
    Install(options);
    Assets::AddFolder(folder.Path() / "assets");
}

void EngineTest::TearDown() {
    // Zero means that the engine was never started, by a failed check in SetUp or by a test that
    // did not ask for it.
    if (_listener == 0) return;
    Engine::Shutdown();
    Log::RemoveListener(_listener);
    // Comes after the shutdown so that exceptions logged during it count too.
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
}

void EngineTest::Install(EngineOptions options) {
    InstallEngine(std::move(options));
}

void EngineTest::WriteAsset(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder.Path() / "assets" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

Scene& EngineTest::LoadScene(const std::string& yaml, const std::string& name) {
    WriteAsset("scenes/" + name + ".yaml", yaml);
    return Scenes::LoadNow(name);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::RunFrame(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more at the end and has to still hold then. The default of 10 seconds allows 600
    // frames.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) RunFrames(1);
    return condition();
}

std::vector<std::string> EngineTest::TakeLog(LogType type) {
    const std::lock_guard lock(_logMutex);
    std::vector<std::string> messages;
    std::erase_if(_log, [&](const LogEntry& entry) {
        if (entry.type == type) messages.push_back(entry.message);
        return entry.type == type;
    });
    return messages;
}

}  // namespace gobble
