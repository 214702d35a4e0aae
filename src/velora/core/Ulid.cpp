/*
 * Builds identifiers as 16 bytes and converts them to and from text by treating the bytes as one
 * 128-bit big-endian number in base 32. ToString divides digits off the end, and Parse multiplies
 * them back in from the front. Because the alphabet ascends in ASCII, the texts sort as the bytes
 * do.
 */
#include "velora/core/Ulid.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace gobble::velora {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kTextLength = 26;
constexpr std::size_t kTimeBytes = 6;
constexpr unsigned kRadix = 32;
constexpr unsigned kByteValues = 256;

/// Divides the big-endian number by the radix and returns the remainder.
unsigned TakeLastDigit(Ulid::Bytes& number) {
    unsigned remainder = 0;
    for (std::uint8_t& byte : number) {
        // The remainder stays below 32, so the value is at most 31 * 256 + 255 = 8191 and the
        // quotient fits a byte. A number of 70 becomes 2 and leaves 6.
        const unsigned value = remainder * kByteValues + byte;
        byte = static_cast<std::uint8_t>(value / kRadix);
        remainder = value % kRadix;
    }
    return remainder;
}

/// Multiplies the big-endian number by the radix and adds the digit; false when it overflows.
bool AppendDigit(Ulid::Bytes& number, unsigned digit) {
    unsigned carry = digit;
    for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
        const unsigned value = *byte * kRadix + carry;
        *byte = static_cast<std::uint8_t>(value % kByteValues);
        carry = value / kByteValues;
    }
    return carry == 0;
}

}  // namespace

Ulid Ulid::NewUlid() {
    Bytes bytes{};
    auto milliseconds = static_cast<std::uint64_t>(DateTime::UtcNow().UnixMilliseconds());
    // Fills the time bytes from the last to the first, so the lowest one lands at index 5.
    for (std::size_t i = kTimeBytes; i-- > 0; milliseconds /= kByteValues) {
        bytes[i] = static_cast<std::uint8_t>(milliseconds % kByteValues);
    }
    for (std::size_t i = kTimeBytes; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(Random::Range(0, static_cast<int>(kByteValues)));
    }
    return Ulid(bytes);
}

std::optional<Ulid> Ulid::Parse(std::string_view text) {
    if (text.size() != kTextLength) return std::nullopt;
    Bytes bytes{};
    for (const char letter : Strings::ToUpper(text)) {
        const std::size_t digit = kAlphabet.find(letter);
        // 26 digits carry 130 bits, two more than fit, so the first may be at most 7; a leading 8
        // overflows on the last digit and is refused. So are I, L, O and U, which the alphabet
        // lacks.
        if (digit == std::string_view::npos || !AppendDigit(bytes, static_cast<unsigned>(digit))) return std::nullopt;
    }
    return Ulid(bytes);
}

std::string Ulid::ToString() const {
    Bytes number = _bytes;
    std::string text(kTextLength, '0');
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) *letter = kAlphabet[TakeLastDigit(number)];
    return text;
}

}  // namespace gobble::velora
