#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// The circles that scallop a rectangular hole.
class WaveData final : public Component {
public:
    /// One circle, relative to the middle of the unturned rectangle.
    struct Wave {
        Vec2 center;
        float radius = 0;
        int segmentCount = 0;
    };

    int SegmentCount = 20;
    float StepFactor = 1;  // the spacing, in radii

    bool SideWaves = false;
    float HoleRadius = 1.3f;
    float OffsetInside = 1.2f;
    bool Up = false;
    bool Right = false;
    bool Down = false;
    bool Left = false;

    bool CenterWaves = false;
    float AddToDiametr = 0.12f;

    /// In the order of cutting. Throws DataError if a row's spacing would never bring it to an end.
    std::vector<Wave> WavesFor(Vec2 size) const;

private:
    void OnValidate() const override;

    void AddSideWaves(Vec2 half, std::vector<Wave>& waves) const;
    void AddCenterWaves(Vec2 half, std::vector<Wave>& waves) const;
    std::vector<float> Steps(float from, float to, float radius) const;

    SCENE_FIELDS(WaveData, SegmentCount, StepFactor, SideWaves, HoleRadius, OffsetInside, Up, Right, Down, Left,
                 CenterWaves, AddToDiametr)
};

}  // namespace gobble::game
