/*
 * Builds the options from defaults and the command line, installs the application and runs frames
 * until the engine quits or the window stops polling. A wrong command line ends with kBadUsage,
 * and a std::exception from installing or playing is printed and ends with EXIT_FAILURE.
 */
#include <chrono>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME the folder is relative to the working
// directory.
std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "gobble-globes";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/gobble-globes";
}

void Play(const std::string& firstScene, IVec2 windowSize) {
    using Stopwatch = std::chrono::steady_clock;
    Window window({.title = "Gobble Globes", .icon = "art/icon.svg", .width = windowSize.x, .height = windowSize.y});
    Engine::Launch(firstScene);
    // Taken after Launch, so that the time spent there does not count toward the first frame.
    Stopwatch::time_point previous = Stopwatch::now();
    while (!Engine::IsQuitting() && window.PollEvents()) {
        const Stopwatch::time_point now = Stopwatch::now();
        // The exchange stores `now` as it hands back the old time, so successive frames leave no
        // gap.
        Engine::RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        window.Present();
        window.WaitForNextFrame(Time::TargetFrameRate());
    }
    Engine::Shutdown();
}

}  // namespace
}  // namespace gobble

// NOLINTNEXTLINE(bugprone-exception-escape): outside the guard only building the options or printing can throw
int main(int argc, char** argv) {
    using namespace gobble;

    EngineOptions options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()()};
    std::string scene(Scenes::kBootScene);
    CLI::App commandLine("Gobble Globes: erase the sand and feed the blobs.", "gobble-globes");
    AddLaunchOptions(commandLine, options);
    CLI::Option* editor = commandLine.add_flag("--editor", options.isEditor, "Run in the editor mode");
    commandLine.add_option("--scene", scene, "Open this level by itself")->type_name("NAME")->needs(editor);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help as a ParseError, with exit code 0.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }

    try {
        // Copied, not moved, because the next line still reads screenSize.
        InstallApplication(options);
        Play(scene, commandLine.count("--size") > 0 ? options.screenSize : IVec2(0));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gobble-globes: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
