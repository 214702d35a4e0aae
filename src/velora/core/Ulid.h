#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gobble::velora {

/// A sortable identifier: 48 bits of Unix milliseconds, big-endian, followed by 80 random bits.
class Ulid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    Ulid() = default;
    explicit Ulid(const Bytes& bytes) : _bytes(bytes) {}

    static Ulid NewUlid();
    /// Takes either letter case; none for a text that is no ULID.
    static std::optional<Ulid> Parse(std::string_view text);

    /// 26 characters of Crockford's base 32.
    std::string ToString() const;
    const Bytes& ToByteArray() const { return _bytes; }

    auto operator<=>(const Ulid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace gobble::velora
