#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velora/core/JsonRecords.h"

namespace gobble::velora {

/// Odds and ends of the kit: the platform's name, JSON records, the build's resources, outside commands.
class VeloraUtils {
public:
    static std::string PlatformName() { return "android"; }

    /// A new record filled from the text; absent and null keys keep their defaults. Throws `JsonError`.
    template <class T>
    static T FromJson(std::string_view json) {
        return FromJson<T>(JsonValue::Parse(json));
    }

    template <class T>
    static T FromJson(const JsonValue& document) {
        if (!document.IsObject()) throw JsonError("The document is not an object");
        T record;
        ReadJson(document, record, "");
        return record;
    }

    /// Compact, with the keys in the order of the record's fields.
    template <class T>
    static std::string ToJson(const T& record) {
        return WriteJson(record);
    }

    /// The text of `resources/<name>.json` among the assets; none when there is no such file.
    static std::optional<std::string> LoadTextResource(std::string_view name);

    /// For the build tooling: what the shell command printed, without its line breaks; none when it could not be run.
    static std::optional<std::string> Exec(const std::string& command);
};

}  // namespace gobble::velora
