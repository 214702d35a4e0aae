#include "sdk/local/StandIn.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/local/Answers.h"

namespace gobble::sdk {
namespace {

using Json = nlohmann::json;

constexpr const char* kSettingsFile = "sdk.json";

Json ReadSettingsFile() {
    std::ifstream file(Engine::DataFolder() / kSettingsFile);
    if (!file) return Json::object();
    Json settings = Json::parse(file, nullptr, false);
    if (settings.is_object()) return settings;
    Log::Warning("{} is not a JSON object and is ignored", kSettingsFile);
    return Json::object();
}

Json ReadSection(const std::string& name) {
    static const Json settings = ReadSettingsFile();
    return settings.value(name, Json());
}

}  // namespace

struct StandIn::Settings {
    Json section;

    const Json& Find(std::string_view key) const {
        static const Json absent;
        std::string path = "/" + std::string(key);
        std::ranges::replace(path, '.', '/');
        const Json::json_pointer pointer(path);
        return section.contains(pointer) ? section.at(pointer) : absent;
    }
};

StandIn::StandIn(std::string name)
    : _name(std::move(name)), _recorder(_name), _settings(std::make_unique<Settings>(Settings{ReadSection(_name)})) {}

StandIn::~StandIn() = default;

void StandIn::Record(std::string_view call, const CallFields& fields) const {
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
    return !_settings->Find(key).is_null();
}

std::optional<bool> StandIn::BoolSetting(std::string_view key) const {
    const Json& value = _settings->Find(key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> StandIn::NumberSetting(std::string_view key) const {
    const Json& value = _settings->Find(key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> StandIn::TextSetting(std::string_view key) const {
    const Json& value = _settings->Find(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::vector<std::string>> StandIn::TextListSetting(std::string_view key) const {
    const Json& value = _settings->Find(key);
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string))) return {};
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
