#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

namespace gobble {

/// What a decimal text may hold besides digits and one decimal separator.
struct NumberSyntax {
    bool allowsWhiteSpace = false;  // around the number
    bool allowsLeadingSign = false;
    bool allowsTrailingSign = false;
    bool allowsGroupSeparators = false;
    bool allowsExponent = false;

    /// "2.25" and nothing more.
    static constexpr NumberSyntax DigitsOnly() { return {}; }
    /// Also " -2.25 " and "2.25-", but no exponent.
    static constexpr NumberSyntax Signed() {
        return {.allowsWhiteSpace = true, .allowsLeadingSign = true, .allowsTrailingSign = true};
    }
    /// Also " -1,002.25E-05 ".
    static constexpr NumberSyntax Scientific() {
        return {
            .allowsWhiteSpace = true, .allowsLeadingSign = true, .allowsGroupSeparators = true, .allowsExponent = true};
    }
};

/// Writes and reads numbers as a culture does. Pass `Culture{}` for the fixed en-US rules.
class NumberText {
public:
    /// At most 7 significant digits; "1E-05" below 0.0001 and "1.234568E+07" from ten million up.
    static std::string General(float value, const Culture& culture = Culture::Current());
    /// The same with 15 significant digits.
    static std::string General(double value, const Culture& culture = Culture::Current());
    /// Exactly `decimals` decimals (the forms "f2", "0.0" and "0"); halves round away from zero.
    static std::string Fixed(float value, int decimals, const Culture& culture = Culture::Current());
    static std::string Fixed(double value, int decimals, const Culture& culture = Culture::Current());
    /// Like `Fixed`, without trailing zeros (the form "0.###").
    static std::string UpTo(double value, int decimals, const Culture& culture = Culture::Current());

    /// Digits with an optional leading sign and surrounding white space; none when malformed or out of range.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    /// None when malformed or too large for the type.
    static std::optional<float> ParseFloat(std::string_view text, NumberSyntax syntax = NumberSyntax::Scientific(),
                                           const Culture& culture = Culture::Current());
    static std::optional<double> ParseDouble(std::string_view text, NumberSyntax syntax = NumberSyntax::Scientific(),
                                             const Culture& culture = Culture::Current());
};

}  // namespace gobble
