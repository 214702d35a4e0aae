#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "support/TemporaryFolder.h"

namespace gobble {

/// Runs the engine with no display on a fresh data folder. A logged exception fails the test unless it is taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override;
    void TearDown() override;

    /// Lets a fixture change the launch.
    virtual void Configure(EngineOptions& /*options*/) {}
    /// Installs the engine; a fixture for a higher layer installs more.
    virtual void Install(EngineOptions options);

    /// Adds an asset that hides the game's own of that name.
    void WriteAsset(const std::string& name, const std::string& bytes);
    /// Loads the YAML text as an additive scene, at once.
    Scene& LoadScene(const std::string& yaml, const std::string& name = "Test");

    static void RunFrames(int count);
    static void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if the time runs out first.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// These look at inactive objects too, and throw if there is none.
    static SceneObject& Object(std::string_view path) { return *Scenes::FindObject(path, Search::IncludeInactive); }
    template <class T>
    static T& Get(std::string_view path) {
        return *Object(path).GetComponent<T>();
    }
    static bool Exists(std::string_view path) {
        return static_cast<bool>(Scenes::FindObject(path, Search::IncludeInactive));
    }

    /// Removes and returns the messages of this type that have been logged so far.
    std::vector<std::string> TakeLog(LogType type);

    TemporaryFolder folder;  // holds "data" and "assets"

private:
    std::mutex _logMutex;
    std::vector<LogEntry> _log;
    int _listener = 0;
};

}  // namespace gobble
