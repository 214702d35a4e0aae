#include "engine/platform/CallRecorder.h"

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

/// JSON has no infinities, and a whole value keeps a ".0" so that a reader can tell it from an integer.
template <typename T>
std::string DecimalJson(T value) {
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

CallValue::CallValue(float value) : _json(DecimalJson(value)) {}

CallValue::CallValue(double value) : _json(DecimalJson(value)) {}

CallValue::CallValue(std::string_view text) : _json("\"") {
    for (const char32_t codePoint : Utf8::Decode(text)) {
        if (codePoint == '\n') {
            _json += "\\n";
        } else if (codePoint < ' ') {
            _json += fmt::format("\\u{:04x}", static_cast<int>(codePoint));
        } else {
            if (codePoint == '"' || codePoint == '\\') _json += '\\';
            Utf8::Append(_json, codePoint);
        }
    }
    _json += '"';
}

CallValue CallValue::Object(const CallFields& fields) {
    std::vector<std::string> members;
    for (const auto& [name, value] : fields) members.push_back(CallValue(name).Json() + ":" + value.Json());
    CallValue object;
    object._json = fmt::format("{{{}}}", fmt::join(members, ","));
    return object;
}

CallValue CallValue::List(const std::vector<CallValue>& items) {
    std::vector<std::string_view> texts;
    texts.reserve(items.size());
    for (const CallValue& item : items) texts.push_back(item.Json());
    CallValue list;
    list._json = fmt::format("[{}]", fmt::join(texts, ","));
    return list;
}

/// The open file that all recorders of one name share.
struct CallRecorder::Journal {
    explicit Journal(const std::filesystem::path& path) : path(path) {
        std::error_code shownByFirstWrite;
        std::filesystem::create_directories(path.parent_path(), shownByFirstWrite);
        file.open(path, std::ios::trunc);
    }

    const std::filesystem::path path;
    std::mutex mutex;
    std::ofstream file;
    bool hasFailed = false;
};

CallRecorder::CallRecorder(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<Journal>> journals;

    const std::filesystem::path path = PathOf(name);
    const std::lock_guard lock(mutex);
    std::shared_ptr<Journal>& journal = journals[path];
    if (!journal) journal = std::make_shared<Journal>(path);
    _journal = journal;
}

void CallRecorder::Record(std::string_view call, const CallFields& fields) const {
    CallFields line{{"call", call}};
    line.insert(line.end(), fields.begin(), fields.end());
    const std::string text = CallValue::Object(line).Json() + "\n";
    {
        const std::lock_guard lock(_journal->mutex);
        if (_journal->hasFailed || _journal->file << text << std::flush) return;
        _journal->hasFailed = true;
    }
    // Outside the lock: a log listener may well record a call itself.
    Log::Warning("Cannot write {}; calls are not being recorded", _journal->path.string());
}

std::filesystem::path CallRecorder::PathOf(std::string_view name) {
    return Engine::DataFolder() / "sdk" / fmt::format("{}.jsonl", name);
}

}  // namespace gobble
