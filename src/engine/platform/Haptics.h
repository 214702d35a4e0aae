#pragma once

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

/// Vibration. A desktop has no motor, so what would be felt is noted in `sdk/haptics.jsonl`.
class Haptics {
public:
    /// On at launch.
    static bool IsEnabled();
    static void SetEnabled(bool isEnabled);

    /// Does nothing while switched off, or for `None`.
    static void Play(HapticPreset preset);
};

}  // namespace gobble
