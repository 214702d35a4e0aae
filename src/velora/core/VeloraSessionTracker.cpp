/*
 * Stamps the local time on focus loss and on pause, the later one winning; only regained focus
 * clears it, not the end of a pause.
 */
#include "velora/core/VeloraSessionTracker.h"

#include "engine/core/DateTime.h"

namespace gobble::velora {

void VeloraSessionTracker::OnFocus(bool hasFocus) {
    if (hasFocus) {
        _pausedAt = 0;
    } else {
        NotePause();
    }
}

void VeloraSessionTracker::OnPause(bool isPaused) {
    if (isPaused) NotePause();
}

void VeloraSessionTracker::NotePause() {
    _pausedAt = DateTime::Now().Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace gobble::velora
