#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Reflection.h"

namespace gobble {

/// Debug lines reach the listeners only: standard error hears nothing of them.
enum class LogType { Error, Assert, Warning, Log, Exception, Debug };
ENUM_NAMES(LogType, Error, Assert, Warning, Log, Exception, Debug)

/// One line of the log.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;     // may hold rich-text tags such as <color=red>
    std::string stackTrace;  // empty for plain lines and warnings
};

/// The process's log: writes to standard error and tells its listeners. Any thread may use it.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Exception(const std::exception& exception);
    static void Write(LogType type, std::string message);

    /// The listener is called on the thread that logs, with no lock held. Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

/// Removes the rich-text tags, or turns them into terminal colours.
std::string RenderRichText(std::string_view text, bool useColor);

/// Runs the action and logs whatever it throws. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception");
    }
    return false;
}

}  // namespace gobble
