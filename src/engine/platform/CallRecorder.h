#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gobble {

class CallValue;

/// Named values, written in this order.
using CallFields = std::vector<std::pair<std::string, CallValue>>;

/// One argument of a recorded call, held as JSON text.
class CallValue {
public:
    CallValue(std::nullptr_t) : _json("null") {}
    CallValue(bool value) : _json(value ? "true" : "false") {}
    template <std::integral T>
    CallValue(T value) : _json(std::to_string(value)) {}
    CallValue(float value);
    CallValue(double value);
    CallValue(std::string_view text);
    CallValue(const std::string& text) : CallValue(std::string_view(text)) {}
    CallValue(const char* text) : CallValue(std::string_view(text)) {}

    static CallValue Object(const CallFields& fields);
    static CallValue List(const std::vector<CallValue>& items);

    const std::string& Json() const { return _json; }

private:
    CallValue() = default;

    std::string _json;
};

/// Notes the calls that a desktop stand-in receives in `sdk/<name>.jsonl` of the data folder, one JSON object a line.
/// The first recorder of a name begins the file afresh; later ones share it. Any thread may record.
class CallRecorder {
public:
    explicit CallRecorder(std::string_view name);

    /// `Record("LogEvent", {{"name", "start"}, {"level", 3}})` writes {"call":"LogEvent","name":"start","level":3}.
    /// The line is in the file on return. A file that cannot be written is warned about once.
    void Record(std::string_view call, const CallFields& fields = {}) const;

    static std::filesystem::path PathOf(std::string_view name);

private:
    struct Journal;

    std::shared_ptr<Journal> _journal;
};

}  // namespace gobble
