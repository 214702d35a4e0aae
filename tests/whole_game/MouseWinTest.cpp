#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

// Last: its macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace gobble {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
// The level camera shows 16 units across, centred on the origin.
constexpr float kPixelsPerUnit = kWidth / 16.0f;

/// A program started with arguments, waited for at the end.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {
        std::vector<char*> argv;
        for (std::string& argument : _arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        _isRunning = posix_spawn(&_id, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!_isRunning) return;
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    /// The exit code, or -1 if it was killed or is still running after the wait.
    int Wait(std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; _isRunning;) {
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id) {
                _isRunning = false;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::steady_clock::now() > end) return -1;
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

private:
    std::vector<std::string> _arguments;
    pid_t _id = 0;
    bool _isRunning = false;
};

std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

/// Drags the mouse across the window along world points, as a player's finger would.
void Drag(unsigned long window, const std::vector<std::pair<float, float>>& points) {
    std::string command;
    for (size_t i = 0; i < points.size(); ++i) {
        const int x = static_cast<int>(kWidth / 2.0f + points[i].first * kPixelsPerUnit);
        const int y = static_cast<int>(kHeight / 2.0f - points[i].second * kPixelsPerUnit);
        command += fmt::format(" mousemove --window {} {} {}{} sleep 0.05", window, x, y, i == 0 ? " mousedown 1" : "");
    }
    ASSERT_EQ(std::system(("xdotool" + command + " mouseup 1").c_str()), 0);
}

/// The mean green of a patch near the window's lower left corner (the window lies at the screen's origin), where the
/// first level shows only its bright sand, the loading screen a duller orange and a popup its dimming.
double PatchGreen() {
    constexpr int kLeft = 40, kTop = 980, kSize = 40;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    double sum = 0;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), kLeft, kTop, kSize, kSize, AllPlanes, ZPixmap)) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) sum += static_cast<double>((XGetPixel(image, x, y) >> 8) & 0xff);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return sum / (kSize * kSize);
}

/// Waits, in real time, until the condition holds.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

/// Asks the window to close, as its close button does.
void Close(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

TEST(WholeGameTest, AMouseWinsTheFirstLevelAndTheNextLaunchResumesAtTheSecond) {
    const VirtualDisplay display(1280, 1400);
    ASSERT_TRUE(display.IsRunning()) << "Xvfb did not start";
    setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TemporaryFolder folder;
    const std::string data = (folder.Path() / "data").string();

    Process game({GAME_PROGRAM, "--data-dir", data, "--size", fmt::format("{}x{}", kWidth, kHeight)});
    const std::string found = OutputOf("timeout 60 xdotool search --sync --name '^Gobble Globes$'");
    ASSERT_FALSE(found.empty()) << "the window never appeared";
    const unsigned long window = std::stoul(found);
    ASSERT_EQ(std::system(fmt::format("xdotool windowmove {} 0 0", window).c_str()), 0);

    constexpr double kSandGreen = 175, kDimmedGreen = 120;
    ASSERT_TRUE(WaitFor([] { return PatchGreen() > kSandGreen; }, 90s)) << "the first level never showed";
    std::this_thread::sleep_for(1s);  // the fade's last moments
    Drag(window, {{0, 5}, {0, 3}, {0, 1}, {0, -1}, {0, -3}, {0, -5}, {0, -6.5f}});
    EXPECT_TRUE(WaitFor([] { return PatchGreen() < kDimmedGreen; }, 60s)) << "no win screen came";
    Close(window);
    EXPECT_EQ(game.Wait(30s), 0) << "the game did not end when its window was closed";

    // A second launch, with no display, must begin at the second level.
    const std::string check = OutputOf(
        fmt::format("printf 'pref displayLevelIndex 1\\nuntil-level 2\\n' | '{}' --data-dir '{}' script - 2>/dev/null; "
                    "echo exit=$?",
                    PLAYTEST_PROGRAM, data));
    EXPECT_NE(check.find("displayLevelIndex=1"), std::string::npos) << check;
    EXPECT_NE(check.find("exit=0"), std::string::npos) << check;
}

}  // namespace
}  // namespace gobble
