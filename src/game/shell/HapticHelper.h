#pragma once

#include "engine/platform/Haptics.h"

namespace gobble::game {

/// The game's one way to the vibration motor. The player's setting is the switch of `Haptics`.
class HapticHelper {
public:
    static void PlayPreset(HapticPreset preset) { Haptics::Play(preset); }
};

}  // namespace gobble::game
