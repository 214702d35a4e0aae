#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gobble {

/// Everyday operations on UTF-8 texts. Views that are returned point into the argument.
class Strings {
public:
    /// Drops ASCII white space at both ends.
    static std::string_view Trim(std::string_view text);
    static bool IsBlank(std::string_view text);
    /// Keeps empty parts; an empty text gives one empty part.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

    /// Letter by letter, for every script that has cases.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    static std::string ToBase64(std::string_view bytes);
    /// Ignores white space; none when anything else is not padded Base64.
    static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace gobble
