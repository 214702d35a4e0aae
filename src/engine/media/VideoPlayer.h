#pragma once

#include "engine/media/Playback.h"
#include "engine/media/VideoClip.h"
#include "engine/scene/Component.h"

namespace gobble {

class Texture;
class VideoTexture;

/// Plays one film into a texture, in real time. Its sound passes through no mixer.
class VideoPlayer final : public Component {
public:
    /// Starts from the beginning, unless it is playing already. Ignored while inactive.
    void Play();
    void Stop() { _playback.Stop(); }
    bool IsPlaying() const { return _playback.IsPlaying(); }

    bool IsMuted() const { return _mute; }
    void SetMuted(bool isMuted);

    /// Shows the present frame; null without a film.
    Asset<Texture> Picture();

private:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool isPaused) override { _playback.SetSuspended(isPaused); }

    void ApplySettings();

    Asset<VideoClip> _clip;
    bool _loop = false;
    bool _mute = false;
    detail::Playback _playback;
    Asset<VideoTexture> _picture;

    SCENE_FIELDS(VideoPlayer, _clip, _loop, _mute)
};

}  // namespace gobble
