/*
 * The playback of the film's sound is the clock: OnLateFrame moves the picture to whatever
 * position it reports.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/media/VideoTexture.h"

namespace gobble {

void VideoPlayer::Play() {
    // Picture() also makes the texture on first use, so _picture is set from here on.
    if (IsPlaying() || !IsActiveAndEnabled() || !Picture()) return;
    ApplySettings();
    _playback.Play(_clip->sound);
    _picture->Seek(0);
}

void VideoPlayer::SetMuted(bool isMuted) {
    _mute = isMuted;
    ApplySettings();
}

Asset<Texture> VideoPlayer::Picture() {
    if (!_picture && _clip && _clip->frames) _picture = std::make_shared<VideoTexture>(_clip->frames);
    return _picture;
}

void VideoPlayer::OnLateFrame() {
    if (_picture) _picture->Seek(_playback.Position());
}

void VideoPlayer::ApplySettings() {
    _playback.Configure(_mute ? 0.0f : 1.0f, 1.0f, _loop);
}

}  // namespace gobble
