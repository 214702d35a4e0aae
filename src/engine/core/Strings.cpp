/*
 * Trims, splits, replaces, changes case and converts Base64, keeping no state between calls. Case
 * work goes through Utf8 one code point at a time, while trimming and splitting compare single
 * bytes; for ASCII characters that cannot cut a longer UTF-8 sequence, whose bytes are all 0x80 or
 * above. Both Base64 directions shift new bits into an integer from the right and take finished
 * groups from above the leftover.
 */
#include "engine/core/Strings.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace gobble {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerBase64Digit = 6;
constexpr std::uint32_t kBase64DigitMask = 0x3F;
constexpr std::size_t kBase64GroupLength = 4;

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Next advances `offset` itself, hence no step in the loop. The mapped text may differ from
    // the input in byte length.
    for (std::size_t offset = 0; offset < text.size();) Utf8::Append(mapped, map(Utf8::Next(text, offset)));
    return mapped;
}

}  // namespace

std::string_view Strings::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // All blank: an empty view at the end of `text`, so it still points into the argument.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool Strings::IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Strings::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at 0 without consuming anything, so the loop below would never
    // end.
    if (from.empty()) return std::string(text);
    std::string replaced;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        replaced.append(text.substr(0, found)).append(to);
        // Only the rest is searched again, never what was inserted: "a" to "aa" terminates, and
        // "aaa" with "aa" to "b" gives "ba".
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::string Strings::ToUpper(std::string_view text) {
    return MapCodePoints(text, Utf8::ToUpper);
}

std::string Strings::ToLower(std::string_view text) {
    return MapCodePoints(text, Utf8::ToLower);
}

bool Strings::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

std::string Strings::ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        bitCount += 8;
        while (bitCount >= kBitsPerBase64Digit) {
            bitCount -= kBitsPerBase64Digit;
            // The mask drops digits already written, which linger in the higher bits.
            text += kBase64Digits[bits >> bitCount & kBase64DigitMask];
        }
    }
    // Leftover bits are filled with zeros on the right: the byte 0x4D gives 19 (T), then 01
    // becomes 010000, 16 (Q), hence "TQ==".
    if (bitCount > 0) text += kBase64Digits[bits << (kBitsPerBase64Digit - bitCount) & kBase64DigitMask];
    while (text.size() % kBase64GroupLength != 0) text += '=';
    return text;
}

std::optional<std::string> Strings::FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    if (digits.size() % kBase64GroupLength != 0) return std::nullopt;
    // At most two signs are padding; a third, or one further inside, stays and fails the digit
    // lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << kBitsPerBase64Digit | static_cast<std::uint32_t>(value);
        bitCount += kBitsPerBase64Digit;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace gobble
