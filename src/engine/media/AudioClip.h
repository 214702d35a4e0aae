#pragma once

#include "engine/scene/Assets.h"

namespace gobble {

namespace detail {
class SoundBuffer;
}

/// The Vorbis sound of an Ogg file, mono or stereo. It is decoded only when there is an output to hear it.
struct AudioClip {
    static Asset<AudioClip> Load(const AssetFile& file);
    /// Silence of no length.
    static Asset<AudioClip> StandIn() { return std::make_shared<AudioClip>(); }

    double seconds = 0;
    std::shared_ptr<const detail::SoundBuffer> buffer;  // null without an output
};

}  // namespace gobble
