/*
 * Converts between UTF-8 bytes and code points and maps letter case. Next and Append do the work
 * for one code point, and the functions for whole texts loop over them. Both replace surrogates
 * and values above the Unicode range, so neither lets one through.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace gobble {
namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;
/// The smallest code point that needs a sequence of each length.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr int kLongestSequence = 4;
constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 0x3F;

bool IsEncodable(char32_t codePoint) {
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint <= kLargestCodePoint && !isSurrogate;
}

/// A locale of our own, so that letter cases do not depend on the player's environment.
locale_t CaseTables() {
    static const locale_t tables = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Without the Unicode locale only ASCII letters have cases.
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

}  // namespace

// The count of leading one bits in the first byte is the sequence length, and 0 means ASCII. For
// E2 82 AC the length is 3, the lead keeps 2, and the two continuations make it 0x82 and then
// 0x20AC.
char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A length of 1 is a stray continuation byte. As `offset` has passed only the lead, each
    // failure consumes one byte and reading resumes at the next.
    if (length == 1 || length > kLongestSequence || offset + length - 1 > text.size()) return kReplacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(offset, length - 1)) {
        if ((byte & ~kContinuationBits) != kContinuationMark) return kReplacement;
        codePoint = codePoint << kBitsPerContinuation | (byte & kContinuationBits);
    }
    // Rejects overlong forms: C0 80 decodes to 0, but two bytes must hold at least 0x80.
    if (codePoint < kSmallestOfLength[length] || !IsEncodable(codePoint)) return kReplacement;
    offset += length - 1;
    return codePoint;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    if (!IsEncodable(codePoint)) codePoint = kReplacement;
    int length = 1;
    while (length < kLongestSequence && codePoint >= kSmallestOfLength[length + 1]) ++length;

    int shift = (length - 1) * kBitsPerContinuation;
    // Only the low byte survives the cast below: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves
    // the mark 0xE0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | codePoint >> shift);
    while (shift > 0) {
        shift -= kBitsPerContinuation;
        text += static_cast<char>(kContinuationMark | (codePoint >> shift & kContinuationBits));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    // A malformed byte counts as one code point; a `count` beyond the end gives the whole text.
    for (; count > 0 && offset < text.size(); --count) Next(text, offset);
    return text.substr(0, offset);
}

char32_t Utf8::ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, CaseTables());
}

char32_t Utf8::ToLower(char32_t codePoint) {
    return towlower_l(codePoint, CaseTables());
}

bool Utf8::IsUpper(char32_t codePoint) {
    return iswupper_l(codePoint, CaseTables()) != 0;
}

}  // namespace gobble
