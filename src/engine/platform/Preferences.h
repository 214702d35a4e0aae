#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gobble {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// The player's stored key-value entries, in the data folder. Changes stay in memory until `Save`, which the engine
/// also calls on losing focus, on pause and on quit. Any thread may call.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    /// An entry that is absent or of another kind gives the fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// The entry, whatever its kind.
    static std::optional<PreferenceValue> Find(std::string_view key);
    static bool Has(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes all changes or none. On failure it logs why, leaves the last good save as it is and keeps the changes
    /// for the next attempt.
    static bool Save();
};

}  // namespace gobble
