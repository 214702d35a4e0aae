/*
 * Reads a clip's length with or without an output, since playback is timed by it, but decodes
 * samples only for an open one.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Error.h"
#include "engine/media/VorbisReader.h"

namespace gobble {

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    try {
        detail::VorbisReader reader(file.path);
        auto clip = std::make_shared<AudioClip>();
        clip->seconds = reader.Seconds();
        if (AudioOutput::IsOpen()) clip->buffer = std::make_shared<detail::SoundBuffer>(reader.Decode());
        return clip;
    } catch (const DataError& error) {
        // Must not return, as there is no clip to give back.
        file.Fail(error.what());
    }
}

}  // namespace gobble
