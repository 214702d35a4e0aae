#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CallRecorder.h"

namespace gobble::sdk {

/// Base of the desktop stand-ins: records calls in `sdk/<name>.jsonl` and obeys the section `<name>` of `sdk.json`.
class StandIn {
public:
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

protected:
    explicit StandIn(std::string name);
    /// Obeys this text, read as `sdk.json` is, in place of the file.
    StandIn(std::string name, std::string_view settingsText);
    ~StandIn();

    /// Writes the call's line, then throws if the call is listed under "fail". Any thread.
    void Record(std::string_view call, const CallFields& fields = {}) const;

    /// Whether the call is listed under "stall" and so is never answered.
    bool IsStalled(std::string_view call) const;

    /// Runs `answer` on the SDK worker thread, unless the call is stalled. Any thread.
    void AnswerOnWorker(std::string_view call, std::function<void()> answer) const;

    /// Runs `answer` on the main thread after `delay` real seconds, unless the call is stalled. Any thread.
    void AnswerOnMainThread(std::string_view call, std::function<void()> answer, float delay = 0.0f) const;

    // Values of this stand-in's section; "a.b" reaches into an object. Absent, null or mistyped gives nothing; a
    // mistyped one is also logged as ignored.
    bool HasSetting(std::string_view key) const;
    std::optional<bool> BoolSetting(std::string_view key) const;
    std::optional<double> NumberSetting(std::string_view key) const;
    std::optional<std::string> TextSetting(std::string_view key) const;
    std::optional<std::vector<std::string>> TextListSetting(std::string_view key) const;

    /// Pairs of texts as one nested object of a record.
    static CallValue ToObject(const std::vector<std::pair<std::string, std::string>>& pairs);

private:
    struct Settings;

    bool IsListed(std::string_view list, std::string_view call) const;

    std::string _name;
    CallRecorder _recorder;
    std::unique_ptr<const Settings> _settings;
};

}  // namespace gobble::sdk
