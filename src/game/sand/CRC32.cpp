#include "game/sand/CRC32.h"

#include <zlib.h>

namespace gobble::game {

uint32_t CRC32::Compute(std::span<const std::byte> bytes, uint32_t previous) {
    if (bytes.empty()) return previous;  // zlib would take a null pointer as the order to start afresh
    return static_cast<uint32_t>(crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace gobble::game
