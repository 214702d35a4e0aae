/*
 * Sets up one game per process for the fuzz targets, on a temporary folder that holds both its
 * data and the assets written for it. Starting the kit installs the game first, so a target calls
 * whichever of the two it needs, on every input, and pays for the setup once.
 */
#include "fuzz/FuzzGame.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "app/Application.h"
#include "engine/core/Error.h"
#include "engine/scene/Assets.h"
#include "velora/core/Velora.h"

namespace gobble::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr int kKitFrames = 60 * 30;  // the kit waits for the advertising id and the configuration, each in seconds

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "gobble-fuzz-XXXXXX").string();
        // The call replaces the X's within the string itself, so the name has to be a writable
        // buffer.
        if (!mkdtemp(name.data())) throw Error("Cannot make a temporary folder");
        std::atexit([] { fs::remove_all(Folder()); });
        return fs::path(name);
    }();
    return folder;
}

void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Truncating keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

}  // namespace

void InstallGame() {
    static const bool isInstalled = [] {
        InstallApplication({.dataFolder = Folder() / "data", .isSimulated = true});
        Assets::AddFolder(Folder() / "assets");
        return true;
    }();
    (void)isInstalled;
}

void StartKit() {
    // The static runs its initializer once. If that throws, it counts as not initialized, and the
    // next call tries again.
    static const bool isStarted = [] {
        InstallGame();
        WriteAsset("scenes/Kit.yaml", "Velora: {template: templates/kit/Velora.yaml}");
        Engine::Launch("Kit");
        // At most 1800 frames of 1/60, or 30 seconds of game time, pass before giving up.
        for (int frame = 0; frame < kKitFrames && !velora::Velora::Initialized(); ++frame) Engine::RunFrame(kFrame);
        if (!velora::Velora::Initialized()) throw Error("The kit did not become ready");
        return true;
    }();
    (void)isStarted;
}

void RunFrame() {
    Engine::RunFrame(kFrame);
}

void WriteAsset(const std::string& name, std::string_view bytes) {
    Write(Folder() / "assets" / name, bytes);
}

void WriteDataFile(const std::string& name, std::string_view bytes) {
    Write(Folder() / "data" / name, bytes);
}

}  // namespace gobble::fuzz
