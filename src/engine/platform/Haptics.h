#pragma once

#include <string_view>

#include "engine/core/Reflection.h"

namespace gobble {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
ENUM_NAMES(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact, None)

/// Vibration. A desktop has no motor, so what would be felt is noted in `sdk/haptics.jsonl`.
class Haptics {
public:
    static constexpr std::string_view kJournalName = "haptics";

    /// On at launch.
    static bool IsEnabled();
    static void SetEnabled(bool isEnabled);

    /// Does nothing while switched off, or for `None`.
    static void Play(HapticPreset preset);
};

}  // namespace gobble
