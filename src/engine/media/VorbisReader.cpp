/*
 * Opens a file through vorbisfile, refuses sound that the rest cannot handle, and decodes what is
 * left into one run of 16-bit values with the channels interleaved.
 */
#include "engine/media/VorbisReader.h"

#include <array>
#include <bit>

#include "engine/core/Error.h"

namespace gobble::detail {

namespace {

constexpr int kMostChannels = 2;
constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSampleBytes = sizeof(std::int16_t);
constexpr int kSigned = 1;

}  // namespace

VorbisReader::VorbisReader(const std::filesystem::path& path) {
    if (ov_fopen(path.c_str(), &_file) != 0) throw DataError("it holds no Vorbis sound");
    if (ov_streams(&_file) != 1 || ov_info(&_file, 0)->channels > kMostChannels || Seconds() <= 0) {
        // A destructor does not run for an object whose constructor throws, so the file is closed
        // here.
        ov_clear(&_file);
        throw DataError("its sound is empty, chained or more than stereo");
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(&_file);
}

double VorbisReader::Seconds() {
    return ov_time_total(&_file, 0);
}

Samples VorbisReader::Decode() {
    const vorbis_info& info = *ov_info(&_file, 0);
    Samples samples{info.channels, static_cast<int>(info.rate), {}};
    std::array<std::int16_t, 4096> block;
    char* const bytes = reinterpret_cast<char*>(block.data());
    // ov_read gives the number of bytes it wrote, 0 at the end, or a negative error. It may fill
    // less than the block: 4096 bytes mean that just the first 2048 values are new.
    while (const long size = ov_read(&_file, bytes, sizeof(block), kBigEndian, kSampleBytes, kSigned, nullptr)) {
        if (size < 0) throw DataError("its sound is damaged");
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + size / kSampleBytes);
    }
    return samples;
}

}  // namespace gobble::detail
