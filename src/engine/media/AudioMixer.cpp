/*
 * Turns decibels into a factor, -20 giving 0.1, and notifies subscribers once the new volume is
 * stored.
 */
#include "engine/media/AudioMixer.h"

#include <cmath>

namespace gobble {

void AudioMixer::SetVolume(float decibels) {
    _volume = decibels;
    OnVolumeChanged.Raise();
}

float AudioMixer::Gain() const {
    return _volume <= kSilentDecibels ? 0.0f : std::pow(10.0f, _volume / 20);
}

}  // namespace gobble
