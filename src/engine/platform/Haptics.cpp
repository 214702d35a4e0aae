#include "engine/platform/Haptics.h"

#include "engine/platform/CallRecorder.h"

namespace gobble {
namespace {

constinit bool isSwitchedOn = true;

}  // namespace

bool Haptics::IsEnabled() {
    return isSwitchedOn;
}

void Haptics::SetEnabled(bool isEnabled) {
    isSwitchedOn = isEnabled;
}

void Haptics::Play(HapticPreset preset) {
    if (!isSwitchedOn || preset == HapticPreset::None) return;
    CallRecorder(kJournalName).Record("Play", {{"preset", EnumName(preset)}});
}

}  // namespace gobble
