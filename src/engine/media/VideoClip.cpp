/*
 * Loads an Ogg film: the frames stay compressed, while the sound, if there is any and it can be
 * heard, is decoded whole at once.
 */
#include "engine/media/VideoClip.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/media/TheoraReader.h"
#include "engine/media/VorbisReader.h"

namespace gobble {

namespace {

constexpr std::string_view kVorbisSignature = "\x01vorbis";

std::shared_ptr<const detail::SoundBuffer> DecodeSound(const AssetFile& file, double seconds) {
    detail::Samples samples = detail::VorbisReader(file.path).Decode();
    // Rounding comes before the channels are counted in, so no frame of sound is split: 2.5
    // seconds of stereo at 48000 Hz make 120000 * 2 values. Any added values are zero, which is
    // silence.
    samples.values.resize(std::lround(seconds * samples.rate) * samples.channels);
    return std::make_shared<detail::SoundBuffer>(samples);
}

}  // namespace

Asset<VideoClip> VideoClip::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    try {
        auto clip = std::make_shared<VideoClip>();
        clip->frames = std::make_shared<detail::TheoraStream>(bytes);
        clip->sound.seconds = clip->frames->FrameCount() / clip->frames->FrameRate();
        // VorbisReader throws on a file without Vorbis, so a silent film must be told apart before
        // it is tried.
        if (AudioOutput::IsOpen() && bytes.find(kVorbisSignature) != std::string::npos) {
            clip->sound.buffer = DecodeSound(file, clip->sound.seconds);
        }
        return clip;
    } catch (const DataError& error) {
        file.Fail(error.what());
    }
}

}  // namespace gobble
