/*
 * Builds log entries, prints them to standard error and hands them to the registered listeners.
 * Write and Exception make the entry, then Publish runs on the calling thread: it prints first and
 * calls the listeners afterwards. The listener table is shared between threads under its mutex,
 * which is released before a listener runs. Rich-text tags become terminal codes when standard
 * error is a terminal and are dropped otherwise.
 */
#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace gobble {
namespace {

struct Listeners {
    std::mutex mutex;
    std::map<int, Log::Listener> byId;
    int nextId = 1;
};

Listeners& AllListeners() {
    static auto& listeners = *new Listeners;  // never destroyed: destructors of other statics may still log
    return listeners;
}

// An unknown name gives an empty code, so the tag disappears without a colour. "#ff8000" gives
// 255;128;0, and characters after the sixth digit are ignored.
std::string TerminalColor(std::string_view color) {
    static const std::map<std::string_view, int> kNamed = {{"red", 31},     {"green", 32},  {"lime", 92},
                                                           {"yellow", 93},  {"orange", 33}, {"blue", 34},
                                                           {"magenta", 35}, {"cyan", 36},   {"grey", 90}};
    if (const auto named = kNamed.find(color); named != kNamed.end()) return fmt::format("\033[{}m", named->second);
    if (color.size() < 7 || color[0] != '#') return {};
    unsigned rgb = 0;
    std::from_chars(color.data() + 1, color.data() + 7, rgb, 16);
    return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

/// Nothing for angle brackets that are not a rich-text tag.
std::optional<std::string> TerminalCode(std::string_view tag) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "b") return "\033[1m";
    if (tag == "/b") return "\033[22m";
    if (tag == "i") return "\033[3m";
    if (tag == "/i") return "\033[23m";
    if (tag == "/color") return "\033[39m";
    if (tag.starts_with(kColorTag)) return TerminalColor(tag.substr(kColorTag.size()));
    if (tag.starts_with("size=") || tag == "/size") return "";
    return std::nullopt;
}

void Print(const LogEntry& entry) {
    if (entry.type == LogType::Debug) return;
    static const bool kIsTerminal = isatty(STDERR_FILENO) != 0;
    std::string text = entry.type == LogType::Log ? "" : EnumName(entry.type) + ": ";
    text += RenderRichText(entry.message, kIsTerminal) + '\n';
    // Errors and asserts carry a trace too, but it reaches the listeners only.
    if (entry.type == LogType::Exception) text += entry.stackTrace;
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Publish(const LogEntry& entry) {
    Print(entry);
    std::map<int, Log::Listener> listeners;
    {
        const std::lock_guard lock(AllListeners().mutex);
        // The copy lets a listener log, or add and remove listeners, without locking the mutex
        // twice. A listener removed meanwhile may still get this entry.
        listeners = AllListeners().byId;
    }
    for (const auto& [id, listener] : listeners) {
        try {
            listener(entry);
        } catch (const std::exception& exception) {
            // Printed only: publishing it would call the failing listener again.
            Print({LogType::Exception, exception.what(), {}});
        }
    }
}

}  // namespace

void Log::Exception(const std::exception& exception) {
    // Qualified because plain Error names the method of Log here. An Error brings its own trace;
    // another exception gets one made at the point of logging.
    const auto* error = dynamic_cast<const gobble::Error*>(&exception);
    Publish({LogType::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()),
             error ? error->Trace().ToString() : StackTrace().ToString()});
}

void Log::Write(LogType type, std::string message) {
    const bool isFailure = type != LogType::Log && type != LogType::Warning;
    Publish({type, std::move(message), isFailure ? StackTrace().ToString() : std::string()});
}

int Log::AddListener(Listener listener) {
    Listeners& listeners = AllListeners();
    const std::lock_guard lock(listeners.mutex);
    listeners.byId[listeners.nextId] = std::move(listener);
    return listeners.nextId++;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(AllListeners().mutex);
    AllListeners().byId.erase(id);
}

std::string RenderRichText(std::string_view text, bool useColor) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        const auto code = end == std::string_view::npos ? std::nullopt : TerminalCode(text.substr(i + 1, end - i - 1));
        // Without a tag only this character is copied and the scan goes on right behind it, so
        // that the later tag in "a < b <b>" is still found.
        if (!code) {
            result += text[i];
            continue;
        }
        if (useColor) result += *code;
        i = end;
    }
    return result;
}

}  // namespace gobble
