/*
 * Turns numbers into text and back under a culture's separators. General leaves the rounding to
 * fmt, while Fixed rounds a string of decimal digits itself and UpTo trims what Fixed returns. The
 * decimal parsers take off the sign, rewrite the rest into the plain form that std::from_chars
 * reads, and put the sign back at the end. Whole numbers skip the culture. Parsing reports failure
 * as an empty optional.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace gobble {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0.0 ? "Infinity" : "-Infinity";
}

std::string GeneralText(double value, int digits, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Catches negative zero as well, which would otherwise print as "-0".
    if (value == 0.0) return "0";
    std::string text = fmt::format("{:.{}G}", value, digits);
    std::ranges::replace(text, '.', culture.decimalSeparator);
    return text;
}

// Adds one to a decimal string: "199" becomes "200" and "99" becomes "100". An empty string
// becomes "1", which is how 0.5 with no decimals rounds to 1.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// The digits of |value| x 10^decimals, rounded. It rounds the decimal that the type's precision stands for, not the
/// binary value, so that 2.675 becomes 2.68 although it is stored a hair lower.
std::string ScaledDigits(double value, int significantDigits, int decimals) {
    std::string digits = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = digits.find('e');
    // The number of leading digits that survive. For 2.675 with two decimals the exponent is 0, so
    // three are kept; the fourth is a 5, and "267" goes up to "268".
    const int kept = std::stoi(digits.substr(exponentAt + 1)) + 1 + decimals;
    // The value is below a tenth of the last decimal place, so it cannot round up: 0.004 with one
    // decimal gives -1 here.
    if (kept < 0) return {};

    digits.erase(exponentAt);
    std::erase(digits, '.');
    // Must be read before the resize cuts the deciding digit off. The first test also keeps the
    // index inside the string when more digits are wanted than the precision has; those are filled
    // with zeros.
    const bool roundsUp = kept < significantDigits && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) Increment(digits);
    return digits;
}

std::string FixedText(double value, int significantDigits, int decimals, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::max(decimals, 0);
    // Padding guarantees a digit before the separator: 0.05 with two decimals has the digits "5",
    // which become "005" and then "0.05".
    std::string text = fmt::format("{:0>{}}", ScaledDigits(value, significantDigits, decimals), decimals + 1);
    // Tested before the separator goes in, since only zeros may be found. It keeps -0.001 with two
    // decimals from printing as "-0.00".
    const bool isZero = text.find_first_not_of('0') == std::string::npos;
    if (decimals > 0) text.insert(text.end() - decimals, culture.decimalSeparator);
    return value < 0.0 && !isZero ? "-" + text : text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars accepts a minus but no plus. The digit test keeps "+-5" malformed.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    T value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return value;
}

/// Takes the one sign that the syntax allows off the text; true when it was a minus.
bool TakeSign(std::string_view& text, NumberSyntax syntax) {
    char sign = '+';
    if (text.empty()) return false;
    // At most one sign is taken, so "-5-" keeps its second one and WithoutCulture then rejects it.
    if (syntax.allowsLeadingSign && IsSign(text.front())) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (syntax.allowsTrailingSign && IsSign(text.back())) {
        sign = text.back();
        text.remove_suffix(1);
    }
    return sign == '-';
}

/// Rewrites an unsigned number with a full stop and no grouping; none when it holds what the syntax forbids.
std::optional<std::string> WithoutCulture(std::string_view text, NumberSyntax syntax, const Culture& culture) {
    std::string plain;
    bool isInFraction = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
        } else if (c == culture.decimalSeparator && !isInFraction) {
            plain += '.';
            isInFraction = true;
        } else if ((c == 'e' || c == 'E') && syntax.allowsExponent) {
            // The exponent is copied unchecked; std::from_chars judges it later, and "1e" fails
            // because the "e" is left over.
            return plain.append(text.substr(i));
        } else if (c != culture.groupSeparator || !syntax.allowsGroupSeparators || isInFraction || plain.empty()) {
            return std::nullopt;
        }
    }
    return plain;
}

template <typename T>
std::optional<T> ParseDecimal(std::string_view text, NumberSyntax syntax, const Culture& culture) {
    if (syntax.allowsWhiteSpace) text = Strings::Trim(text);
    const bool isNegative = TakeSign(text, syntax);
    // Also turns away words such as "nan" and "inf", which std::from_chars would accept.
    const std::optional<std::string> plain = WithoutCulture(text, syntax, culture);
    if (!plain) return std::nullopt;

    T value = 0;
    const char* end = plain->data() + plain->size();
    std::from_chars_result parsed = std::from_chars(plain->data(), end, value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too small for the type is simply zero; only too large is a failure.
        long double wide = 0;
        // The failed read left `value` at 0, and the wider type tells which way it failed: as a
        // float, 1e-50 gives 0 and 1e50 gives none.
        parsed = std::from_chars(plain->data(), end, wide);
        if (wide > 1) return std::nullopt;
    }
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return isNegative ? -value : value;
}

}  // namespace

// Seven digits hide what widening to double exposes: 0.1f prints as "0.1", not
// "0.100000001490116".
std::string NumberText::General(float value, const Culture& culture) {
    return GeneralText(value, kFloatDigits, culture);
}

std::string NumberText::General(double value, const Culture& culture) {
    return GeneralText(value, kDoubleDigits, culture);
}

std::string NumberText::Fixed(float value, int decimals, const Culture& culture) {
    return FixedText(value, kFloatDigits, decimals, culture);
}

std::string NumberText::Fixed(double value, int decimals, const Culture& culture) {
    return FixedText(value, kDoubleDigits, decimals, culture);
}

std::string NumberText::UpTo(double value, int decimals, const Culture& culture) {
    std::string text = Fixed(value, decimals, culture);
    // Whole numbers have to leave here, or the trimming below would turn "100" into "1".
    if (text.find(culture.decimalSeparator) == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == culture.decimalSeparator) text.pop_back();
    return text;
}

std::optional<std::int32_t> NumberText::ParseInt(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text, NumberSyntax syntax, const Culture& culture) {
    return ParseDecimal<float>(text, syntax, culture);
}

std::optional<double> NumberText::ParseDouble(std::string_view text, NumberSyntax syntax, const Culture& culture) {
    return ParseDecimal<double>(text, syntax, culture);
}

}  // namespace gobble
