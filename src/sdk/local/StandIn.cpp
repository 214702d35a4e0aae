#include "sdk/local/StandIn.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/local/Answers.h"

namespace gobble::sdk {
namespace {

using Json = nlohmann::json;

constexpr const char* kSettingsFile = "sdk.json";

/// What cannot be read counts as no settings at all, with a warning.
Json ReadSettings(std::istream& text) {
    try {
        // The last argument turns off exceptions for bad syntax. The parser then returns a
        // discarded value, which is not an object and so ends in the warning below. Only the depth
        // limit still throws.
        Json settings = Json::parse(text, JsonDepthLimit<Json>(), false);
        if (settings.is_object()) return settings;
        Log::Warning("{} is not a JSON object and is ignored", kSettingsFile);
    } catch (const JsonDepthError& error) {
        Log::Warning("{}: {} and is ignored", kSettingsFile, error.what());
    }
    return Json::object();
}

Json SectionOf(const Json& settings, const std::string& name) {
    // A missing section and an explicit null both come out as null, without a warning. `settings`
    // must be an object here, as value() throws on other kinds; ReadSettings sees to that.
    Json section = settings.value(name, Json());
    if (section.is_null() || section.is_object()) return section;
    Log::Warning("{}: the section {} is not an object and is ignored", kSettingsFile, name);
    return Json();
}

Json ReadSection(const std::string& name) {
    static const Json settings = [] {
        std::ifstream file(Engine::DataFolder() / kSettingsFile);
        return file ? ReadSettings(file) : Json::object();
    }();
    return SectionOf(settings, name);
}

}  // namespace

struct StandIn::Settings {
    std::string name;
    Json section;
    mutable std::mutex mutex;
    mutable std::set<std::string, std::less<>> reported;  // a mistyped value is reported once, not at every call

    const Json& Find(std::string_view key) const {
        static const Json absent;
        // "a.b" becomes the JSON pointer "/a/b", which reaches the value 1 in {"a": {"b": 1}}.
        std::string path = "/" + std::string(key);
        std::ranges::replace(path, '.', '/');
        const Json::json_pointer pointer(path);
        return section.contains(pointer) ? section.at(pointer) : absent;
    }

    /// The value if it is of the kind; null, and a warning, if it is of another.
    template <class IsKind>
    const Json& FindOfKind(std::string_view key, IsKind isKind, const char* kind) const {
        static const Json absent;
        const Json& value = Find(key);
        // Null passes without a warning, so it can be used to switch a setting off.
        if (value.is_null() || isKind(value)) return value;
        const std::scoped_lock lock(mutex);
        // The insertion succeeds only the first time a key is seen, which limits the warning to
        // one for each key.
        if (reported.emplace(key).second) {
            Log::Warning("{}: {}.{} is not {} and is ignored", kSettingsFile, name, key, kind);
        }
        return absent;
    }
};

// `_name` must stay declared before the other two members: it takes over the argument, and they
// are then built from it.
StandIn::StandIn(std::string name)
    : _name(std::move(name)), _recorder(_name), _settings(std::make_unique<Settings>(_name, ReadSection(_name))) {}

StandIn::StandIn(std::string name, std::string_view settingsText) : _name(std::move(name)), _recorder(_name) {
    std::istringstream text{std::string(settingsText)};
    // The section is still picked by name, so the text needs the outer object too, as in {"java":
    // {"language": "de"}}.
    _settings = std::make_unique<Settings>(_name, SectionOf(ReadSettings(text), _name));
}

// Defined here because destroying the unique_ptr needs the complete Settings type, which the
// header only declares.
StandIn::~StandIn() = default;

void StandIn::Record(std::string_view call, const CallFields& fields) const {
    // Written before the "fail" check, so a call that is made to fail still shows in the record.
    _recorder.Record(call, fields);
    if (IsListed("fail", call)) {
        throw Error(fmt::format("{}.{} fails as {} asks", _name, call, kSettingsFile));
    }
}

bool StandIn::IsStalled(std::string_view call) const {
    return IsListed("stall", call);
}

void StandIn::AnswerOnWorker(std::string_view call, std::function<void()> answer) const {
    if (!IsStalled(call)) Answers::PostToWorker(std::move(answer));
}

void StandIn::AnswerOnMainThread(std::string_view call, std::function<void()> answer, float delay) const {
    if (!IsStalled(call)) Answers::PostToMainThread(std::move(answer), delay);
}

bool StandIn::HasSetting(std::string_view key) const {
    // A value of any kind counts, false and 0 included, and nothing is logged.
    return !_settings->Find(key).is_null();
}

std::optional<bool> StandIn::BoolSetting(std::string_view key) const {
    const Json& value = _settings->FindOfKind(key, std::mem_fn(&Json::is_boolean), "true or false");
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> StandIn::NumberSetting(std::string_view key) const {
    const Json& value = _settings->FindOfKind(key, std::mem_fn(&Json::is_number), "a number");
    // Whole numbers count as well: 2 is read as 2.0.
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> StandIn::TextSetting(std::string_view key) const {
    const Json& value = _settings->FindOfKind(key, std::mem_fn(&Json::is_string), "a text");
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::vector<std::string>> StandIn::TextListSetting(std::string_view key) const {
    const auto isTextList = [](const Json& list) {
        // A single entry that is not a text rules out the whole list. An empty list passes.
        return list.is_array() && std::all_of(list.begin(), list.end(), std::mem_fn(&Json::is_string));
    };
    const Json& value = _settings->FindOfKind(key, isTextList, "a list of texts");
    // An absent list gives nothing, while an empty one gives an empty vector.
    if (value.is_null()) return {};
    return value.get<std::vector<std::string>>();
}

CallValue StandIn::ToObject(const std::vector<std::pair<std::string, std::string>>& pairs) {
    return CallValue::Object(CallFields(pairs.begin(), pairs.end()));
}

bool StandIn::IsListed(std::string_view list, std::string_view call) const {
    const std::optional<std::vector<std::string>> calls = TextListSetting(list);
    return calls &&
           std::ranges::any_of(*calls, [call](const std::string& each) { return each == call || each == "*"; });
}

}  // namespace gobble::sdk
