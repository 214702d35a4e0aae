#pragma once

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace gobble {

/// One volume control for all the sources that share this asset.
class AudioMixer {
public:
    /// At this volume and below nothing is heard.
    static constexpr float kSilentDecibels = -80;

    Event<> OnVolumeChanged;

    /// In decibels; 0 leaves the sources as they are.
    float Volume() const { return _volume; }
    void SetVolume(float decibels);

    /// The volume as a factor.
    float Gain() const;

private:
    float _volume = 0;

    RECORD_FIELDS(AudioMixer, _volume)
};

}  // namespace gobble
