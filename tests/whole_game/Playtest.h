#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace gobble {

/// Starts `playtest` with the arguments; its standard output and errors both go to the file. Returns -1 on failure.
inline pid_t StartPlaytest(std::vector<std::string> arguments, const std::filesystem::path& output) {
    arguments.insert(arguments.begin(), PLAYTEST_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t id = 0;
    const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? id : -1;
}

/// Waits until the program ends or the time is up, when it is killed. Returns its exit code (-1 for a signal), or
/// nothing if it had to be killed.
inline std::optional<int> WaitOrKill(pid_t id, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    return std::nullopt;
}

inline int RunPlaytest(std::vector<std::string> arguments, const std::filesystem::path& output) {
    constexpr std::chrono::seconds kLimit(120);  // far beyond the simulated minute after which a wait fails
    const pid_t id = StartPlaytest(std::move(arguments), output);
    return id < 0 ? -2 : WaitOrKill(id, kLimit).value_or(-1);
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace gobble
