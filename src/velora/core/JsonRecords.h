/*
 * Maps JSON to C++ values and back by choosing a branch from the type at compile time. `ReadJson`
 * calls itself for optionals, list items and record fields, extending the path on the way down so
 * that an error names the exact place. The helpers in `detail` check single values and throw
 * `JsonError` before a value is stored. `WriteJson` covers flags, numbers, texts and records, but
 * no lists, optionals or enums.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "velora/core/JsonValue.h"

namespace gobble::velora {

namespace detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// `kind` completes the sentence of the error, as in "ads.delay is not a number".
template <class T>
T Require(std::optional<T> value, const std::string& path, const char* kind) {
    if (!value) throw JsonError(path + " is not " + kind);
    return std::move(*value);
}

template <std::integral T>
T ReadInteger(const JsonValue& json, const std::string& path) {
    const std::int64_t value = Require(json.AsInteger(), path, "a whole number");
    // Compares by value across signed and unsigned types: for an 8-bit unsigned field, both 300
    // and -1 are refused instead of wrapping.
    if (!std::in_range<T>(value)) throw JsonError(path + " is out of range");
    return static_cast<T>(value);
}

template <std::floating_point T>
T ReadFloat(const JsonValue& json, const std::string& path) {
    const double value = Require(json.AsNumber(), path, "a number");
    // Checked before the cast, because converting a double beyond the target's range is undefined.
    // For a float field, 1e39 is refused.
    if (std::abs(value) > std::numeric_limits<T>::max()) throw JsonError(path + " is out of range");
    return static_cast<T>(value);
}

/// By number, or by name if it has names.
template <class E>
E ReadEnum(const JsonValue& json, const std::string& path) {
    if constexpr (NamedEnum<E>) {
        // A text has to be one of the names; it is not tried as a number afterwards.
        if (const auto name = json.AsText()) return Require(ParseEnum<E>(*name), path, "a known name");
    }
    return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json, path));
}

}  // namespace detail

/// Overwrites `value` with what the JSON holds: a record field by field, a list whole. Null changes nothing.
/// Throws `JsonError`, naming the place with the help of `path`, when something has the wrong type.
template <class T>
void ReadJson(const JsonValue& json, T& value, const std::string& path) {
    // Covers absent members as well, since they read as null; this is how a partial object leaves
    // the other fields at their defaults.
    if (json.IsNull()) return;

    // Has to come before the integral branch, because `bool` counts as integral too.
    if constexpr (std::same_as<T, bool>) {
        value = detail::Require(json.AsBool(), path, "true or false");
    } else if constexpr (std::integral<T>) {
        value = detail::ReadInteger<T>(json, path);
    } else if constexpr (std::floating_point<T>) {
        value = detail::ReadFloat<T>(json, path);
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(json, path);
    } else if constexpr (std::same_as<T, std::string>) {
        value = detail::Require(json.AsText(), path, "a text");
    } else if constexpr (detail::kIsOptional<T>) {
        // `emplace` drops the old content, so the new value starts from its defaults and not from
        // what was there.
        ReadJson(json, value.emplace(), path);
    } else if constexpr (detail::kIsVector<T>) {
        if (!json.IsArray()) throw JsonError(path + " is not a list");
        value.clear();
        for (const JsonValue& item : json.Items()) {
            // The size before the append is the index of the coming item, so the third is named
            // "[2]". A null item still takes its place: [1, null, 3] gives 1, 0, 3 in a list of
            // int.
            const std::string itemPath = path + "[" + std::to_string(value.size()) + "]";
            ReadJson(item, value.emplace_back(), itemPath);
        }
    } else {
        if (!json.IsObject()) throw JsonError(path + " is not an object");
        // At the root the path may be empty, and then the names get no leading dot.
        const std::string prefix = path.empty() ? "" : path + ".";
        // Only the record's own names are looked up, so extra members are ignored. When a field
        // throws, the ones before it are already written; a caller that needs all or nothing reads
        // into a copy, as `BuildCustomConfig` does.
        ForEachField(value, [&](std::string_view name, auto& field) {
            ReadJson(json[name], field, prefix + std::string(name));
        });
    }
}

/// The compact JSON text of a flag, a number, a text, or a record of these.
template <class T>
std::string WriteJson(const T& value) {
    // Ahead of the integral branch again, or true would be written as 1.
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return JsonValue::Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return JsonValue::Quote(value);
    } else {
        std::string members;
        ForEachField(value, [&members](std::string_view name, const auto& field) {
            // Empty only before the first member, so commas stand between members:
            // {"a":1,"b":true}.
            if (!members.empty()) members += ',';
            members += JsonValue::Quote(name) + ':' + WriteJson(field);
        });
        return '{' + members + '}';
    }
}

}  // namespace gobble::velora
