#pragma once

#include "engine/scene/Component.h"
#include "game/sand/WaveData.h"

// The markers whose holes are cut when a level starts. One that is only a stencil then removes its object.

namespace gobble::game {

class BaseEraser;

/// What a marker cuts its hole with.
struct HoleTools {
    BaseEraser& eraser;
    int defaultSegmentCount = 0;

    int SegmentsOr(int own) const { return own > 0 ? own : defaultSegmentCount; }
};

/// A tunnel between two points; its radius is the object's y scale.
class LongSandHole final : public Component {
public:
    Ref<Transform> StartPoint;
    Ref<Transform> EndPoint;
    int SegmentCount = 0;

    void Cut(const HoleTools& tools);

private:
    void OnValidate() const override;

    SCENE_FIELDS(LongSandHole, StartPoint, EndPoint, SegmentCount)
};

/// A triangle of the object's scale, or one around its pyramid, which stays.
class TriangleSandHole final : public Component {
public:
    float AddToSize = 0;  // only around a pyramid

    void Cut(const HoleTools& tools);

    SCENE_FIELDS(TriangleSandHole, AddToSize)
};

/// A disc or a sector, sized by the object's x scale. An object with a rigid body stays.
class CircleHole final : public Component {
public:
    bool Lock = false;  // cuts nothing
    int SegmentCount = 0;
    float SegmentAngle = 360;
    bool DoubleRadius = true;  // the scale is the radius, and not the diameter
    float AddToRadius = 0;
    Vec2 AddToPosition;
    bool KeepObject = false;

    void SetSize(float size);
    void Cut(const HoleTools& tools);

    SCENE_FIELDS(CircleHole, Lock, SegmentCount, SegmentAngle, DoubleRadius, AddToRadius, AddToPosition, KeepObject)
};

/// A rectangle of the object's scale, or one around its chamfered box or box collider, which stays.
class RectSandHole final : public Component {
public:
    float AddToSize = 0;
    Vec2 CenterOffset;  // in fractions of the hole's size
    bool Lock = false;  // has no effect
    Ref<game::WaveData> WaveData;

    void Cut(const HoleTools& tools);

    SCENE_FIELDS(RectSandHole, AddToSize, CenterOffset, Lock, WaveData)
};

/// A note on a hole for whoever reads the scene; it cuts nothing.
class LevelSandHole final : public Component {
public:
    int SegmentCount = 0;

    SCENE_FIELDS(LevelSandHole, SegmentCount)
};

/// Rings the rectangle of its object's scale with boulders. It cuts no sand itself.
class SandHoleSquare final : public Component {
    void OnValidate() const override;
    void OnStart() override;

    void PlaceBoulder(Vec2 position) const;

    Ref<Transform> _bolderPart;
    Ref<Transform> _parentForBolders;

    SCENE_FIELDS(SandHoleSquare, _bolderPart, _parentForBolders)
};

}  // namespace gobble::game
