/*
 * Looks up JSON text among the assets and runs shell commands for their output. A command passes
 * through `ShellProcess`: the constructor spawns the shell with its output tied to a pipe,
 * `ReadOutput` drains the pipe to its end, and `WaitForExit` then collects the child. `Exec` turns
 * a thrown failure into a log line and an empty result.
 */
#include "velora/core/VeloraUtils.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace gobble::velora {
namespace {

constexpr const char* kShell = "/bin/sh";
constexpr std::chrono::milliseconds kExitTimeout{3000};
constexpr std::chrono::milliseconds kExitPollInterval{5};

/// A shell command whose standard output leads into a pipe.
class ShellProcess {
public:
    explicit ShellProcess(const std::string& command) {
        std::array<int, 2> ends{};
        // Close-on-exec keeps both pipe ends out of the shell; the copy that `dup2` makes on
        // standard output does not inherit the flag and stays open.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        const auto [readEnd, writeEnd] = ends;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
        const std::array<const char*, 4> arguments{kShell, "-c", command.c_str(), nullptr};
        const int error = posix_spawn(&_id, kShell, &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end has to go, or `read` would never see the end of the output.
        close(writeEnd);
        // The destructor does not run for a constructor that throws, so the read end is closed
        // here. `posix_spawn` returns its error code instead of setting `errno`.
        if (error != 0) {
            close(readEnd);
            throw std::system_error(error, std::generic_category(), kShell);
        }
        _output = readEnd;
    }

    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;
    ~ShellProcess() { close(_output); }

    std::string ReadOutput() const {
        std::string output;
        std::array<char, 4096> buffer{};
        // Ends on 0, the end of the output. A negative count enters the body, where an interrupted
        // read is simply tried again.
        while (const ssize_t count = read(_output, buffer.data(), buffer.size())) {
            if (count > 0) output.append(buffer.data(), static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "read");
        }
        return output;
    }

    void WaitForExit() const {
        // Up to 600 polls of 5 ms. `waitpid` gives 0 while the child still runs; the exit status
        // is not looked at.
        for (auto waited = std::chrono::milliseconds::zero(); waited < kExitTimeout; waited += kExitPollInterval) {
            if (waitpid(_id, nullptr, WNOHANG) != 0) return;
            std::this_thread::sleep_for(kExitPollInterval);
        }
    }

private:
    pid_t _id = 0;
    int _output = -1;
};

}  // namespace

std::optional<std::string> VeloraUtils::LoadTextResource(std::string_view name) {
    const std::string path = fmt::format("resources/{}.json", name);
    if (!Assets::Exists(path)) return std::nullopt;
    return Assets::Read(path);
}

std::optional<std::string> VeloraUtils::Exec(const std::string& command) {
    Log::Info("Executing [{} -c \"{}\"]", kShell, command);
    try {
        const ShellProcess process(command);
        std::string output = process.ReadOutput();
        // Waiting comes after reading, because a child that fills the pipe blocks until someone
        // reads it.
        process.WaitForExit();
        std::erase(output, '\n');
        return output;
    } catch (const std::exception& error) {
        Log::Error("Exec error [{}]", error.what());
        return std::nullopt;
    }
}

}  // namespace gobble::velora
