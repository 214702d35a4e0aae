#pragma once

#include <filesystem>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/media/AudioOutput.h"

namespace gobble::detail {

/// Reads the Vorbis sound of an Ogg file, which may hold video too. Throws when there is none or it is damaged.
class VorbisReader {
public:
    explicit VorbisReader(const std::filesystem::path& path);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    /// Known without decoding.
    double Seconds();

    Samples Decode();

private:
    OggVorbis_File _file{};
};

}  // namespace gobble::detail
