/*
 * Runs an Xvfb server through a pipe for as long as the object lives. The constructor waits for
 * the process and display numbers, and DISPLAY changes only if both arrive.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace gobble {

/// An X server of the test's own; `DISPLAY` points at it while it lives.
class VirtualDisplay {
public:
    // The exec keeps the shell's process number, so the one echoed first is the server's own.
    VirtualDisplay(int width, int height)
        : _output(popen(
              fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -noreset", width, height).c_str(), "r")) {
        int number = 0;
        _isRunning = _output && std::fscanf(_output, "%d %d", &_process, &number) == 2;
        if (_isRunning) setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (_isRunning) kill(_process, SIGTERM);
        // pclose waits for the process to end, so the signal has to come first.
        if (_output) pclose(_output);
    }

    bool IsRunning() const { return _isRunning; }

private:
    FILE* _output;
    pid_t _process = 0;
    bool _isRunning = false;
};

}  // namespace gobble
