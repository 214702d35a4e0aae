#pragma once

#include "engine/media/AudioClip.h"

namespace gobble {

namespace detail {
class TheoraStream;
}

/// An Ogg Theora film and its Vorbis sound, if it has any.
struct VideoClip {
    static Asset<VideoClip> Load(const AssetFile& file);
    /// A film of no frames.
    static Asset<VideoClip> StandIn() { return std::make_shared<VideoClip>(); }

    std::shared_ptr<const detail::TheoraStream> frames;
    AudioClip sound;  // cut or padded to the length of the film, so that the two loop together
};

}  // namespace gobble
