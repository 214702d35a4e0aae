#include "moxwork/utils/MoxRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace gobble::mox {
namespace {

constexpr int kMaxIdNumber = 1'000'000;

}  // namespace

float MoxRandom::Randomness(float aRange) {
    return 2.0f * aRange * Random::Value() - aRange;
}

float MoxRandom::Range(float aLower, float aUpper) {
    return (aUpper - aLower) * Random::Value() + aLower;
}

int MoxRandom::Range(int aLower, int aUpper) {
    const auto span = static_cast<float>(std::int64_t{aUpper} - aLower);
    const std::int64_t value = aLower + std::llrint(Random::Value() * span);
    // A span of more than 24 bits may have been rounded up on its way into the float.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::min(aLower, aUpper), std::max(aLower, aUpper)));
}

std::string MoxRandom::GetGuidDefault() {
    const std::uint64_t high = Random::Stream().Next();
    const std::uint64_t low = Random::Stream().Next();
    // The digit 4 and the bits 10 that follow the next hyphen are what marks a GUID as a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

std::string MoxRandom::GetGuid() {
    const int first = Range(0, kMaxIdNumber);
    const int second = Range(0, kMaxIdNumber);
    return fmt::format("{}-{}-{}", DateTime::UtcNow().UnixSeconds(), first, second);
}

}  // namespace gobble::mox
