/*
 * Seek just notes a frame number, and Prepare decodes that frame unless it is the one already
 * held.
 */
#include "engine/media/VideoTexture.h"

#include <algorithm>

namespace gobble {

VideoTexture::VideoTexture(std::shared_ptr<const detail::TheoraStream> stream)
    : Texture(stream->Width(), stream->Height()), _stream(stream), _reader(std::move(stream)) {}

void VideoTexture::Seek(double seconds) {
    // At 25 frames a second, 1.5 seconds gives frame 37; later times stay on the last frame.
    _frame = std::min(static_cast<int>(seconds * _stream->FrameRate()), _stream->FrameCount() - 1);
}

unsigned VideoTexture::Prepare() {
    if (_preparedFrame != _frame) SetImage(_reader.Read(_frame));
    _preparedFrame = _frame;
    return Texture::Prepare();
}

}  // namespace gobble
