#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gobble::game {

/// The checksum of IEEE 802.3.
class CRC32 {
public:
    /// With `previous`, goes on from the checksum of the bytes that came before.
    static uint32_t Compute(std::span<const std::byte> bytes, uint32_t previous = 0);
};

}  // namespace gobble::game
