#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Preferences.h"
#include "moxwork/utils/MoxEnum.h"

namespace gobble::mox {

/// Marks a field for storage under a key. Every field in `RECORD_FIELDS` is marked with its own name, unless the record
/// decides otherwise in `static std::optional<PlayerPrefsAttribute> PlayerPrefsMark(std::string_view field)`.
class PlayerPrefsAttribute {
public:
    explicit PlayerPrefsAttribute(std::string_view aKey) : _key(aKey) {}

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

/// Keeps a record in the preferences, one entry per marked field. A field whose type has no stored form is passed over.
class MoxPlayerPrefs {
public:
    /// Does not save the preferences to disk; that is the caller's step.
    template <class T>
    static void Serialize(const T& aRecord) {
        ForEachMarkedField(aRecord, [](std::string_view key, const auto& value) { Write(key, value); });
    }

    /// A field without an entry keeps its value, as precisely as its stored form can hold it.
    template <class T>
    static void Deserialize(T& aRecord) {
        ForEachMarkedField(aRecord, [](std::string_view key, auto& value) { Read(key, value); });
    }

private:
    template <class T, class Visitor>
    static void ForEachMarkedField(T& aRecord, Visitor aVisit) {
        ForEachField(aRecord, [&](std::string_view name, auto& value) {
            if constexpr (requires { T::PlayerPrefsMark(name); }) {
                if (const std::optional<PlayerPrefsAttribute> mark = T::PlayerPrefsMark(name)) {
                    aVisit(mark->Key(), value);
                }
            } else {
                aVisit(name, value);
            }
        });
    }

    template <class V>
    static void Write(std::string_view aKey, const V& aValue) {
        if constexpr (std::is_same_v<V, int> || std::is_same_v<V, bool>) {
            Preferences::SetInt(aKey, aValue);
        } else if constexpr (std::is_same_v<V, float>) {
            Preferences::SetFloat(aKey, aValue);
        } else if constexpr (requires(V & field) { FromText("", field); }) {
            Preferences::SetString(aKey, ToText(aValue));
        }
    }

    template <class V>
    static void Read(std::string_view aKey, V& aValue) {
        if constexpr (std::is_same_v<V, int>) {
            aValue = Preferences::GetInt(aKey, aValue);
        } else if constexpr (std::is_same_v<V, bool>) {
            aValue = Preferences::GetInt(aKey, aValue) > 0;
        } else if constexpr (std::is_same_v<V, float>) {
            aValue = Preferences::GetFloat(aKey, aValue);
        } else if constexpr (requires { FromText("", aValue); }) {
            FromText(Preferences::GetString(aKey, ToText(aValue)), aValue);
        }
    }

    static std::string ToText(const std::string& aValue);
    static std::string ToText(std::int64_t aValue);
    static std::string ToText(const Vec2& aValue);
    static std::string ToText(const Vec3& aValue);
    static std::string ToText(const Quat& aValue);
    static std::string ToText(const Color& aValue);
    static std::string ToText(const std::vector<std::string>& aValue);
    static std::string ToText(const std::vector<float>& aValue);
    static std::string ToText(const std::vector<int>& aValue);

    static void FromText(std::string_view aText, std::string& aValue);
    static void FromText(std::string_view aText, std::int64_t& aValue);
    static void FromText(std::string_view aText, Vec2& aValue);
    static void FromText(std::string_view aText, Vec3& aValue);
    static void FromText(std::string_view aText, Quat& aValue);
    static void FromText(std::string_view aText, Color& aValue);
    static void FromText(std::string_view aText, std::vector<std::string>& aValue);
    static void FromText(std::string_view aText, std::vector<float>& aValue);
    static void FromText(std::string_view aText, std::vector<int>& aValue);

    template <NamedEnum E>
    static std::string ToText(E aValue) {
        return EnumName(aValue);
    }

    template <NamedEnum E>
    static void FromText(std::string_view aText, E& aValue) {
        aValue = MoxEnum::Parse(aText, aValue);
    }
};

}  // namespace gobble::mox
