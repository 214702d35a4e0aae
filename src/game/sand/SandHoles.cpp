/*
 * Cut turns a marker's transform and settings into one hole, made by the eraser in HoleTools. The
 * size comes from a pyramid, box or collider on the object where the marker supports one, and
 * otherwise from the object's scale; a mere stencil then destroys its object. SandHoleSquare cuts
 * nothing and instead places boulders around a rectangle when it starts.
 */
#include "game/sand/SandHoles.h"

#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ProceduralMesh.h"
#include "game/sand/BaseEraser.h"

namespace gobble::game {
namespace {

constexpr float kRingMargin = 1.05f;  // in boulders

float AngleOf(const Transform& transform) {
    return transform.EulerAngles().z;
}

/// The unscaled size of the box that the object shows or collides with, if it has one.
std::optional<Vec2> BoxSizeOf(const SceneObject& object) {
    // A chamfered box wins over a collider when the object has both.
    if (const auto box = object.GetComponent<ChamferBoxMesh>()) return Vec2(box->width, box->height);
    if (const auto box = object.GetComponent<BoxCollider>()) return Vec2(box->Size());
    return std::nullopt;
}

}  // namespace

void LongSandHole::Cut(const HoleTools& tools) {
    tools.eraser.CreateQuietLongHole(StartPoint->Position(), EndPoint->Position(), GetTransform().LocalScale().y,
                                     tools.SegmentsOr(SegmentCount));
    GetObject().Destroy();
}

void LongSandHole::OnValidate() const {
    if (!StartPoint || !EndPoint) throw ArgumentError("both StartPoint and EndPoint are needed");
}

void TriangleSandHole::Cut(const HoleTools& tools) {
    const Transform& transform = GetTransform();
    const Ref<PyramidMesh> pyramid = GetComponent<PyramidMesh>();
    const bool holdsPyramid = pyramid && pyramid->IsEnabled();
    // A pyramid sets the size without the object's scale: 2 by 3 with AddToSize 0.5 gives 2.5 by
    // 3.5. A disabled one counts as none, so its object goes too.
    const Vec2 size = holdsPyramid ? Vec2(pyramid->width, pyramid->height) + AddToSize : Vec2(transform.LocalScale());
    tools.eraser.CreateTriangleHole(transform.Position(), size.x, size.y, AngleOf(transform));
    if (!holdsPyramid) GetObject().Destroy();
}

void CircleHole::SetSize(float size) {
    // Replaces the added radius and ignores sizes of zero or less.
    if (size > 0) AddToRadius = DoubleRadius ? 2 * size : size;
}

void CircleHole::Cut(const HoleTools& tools) {
    if (Lock) return;
    const Transform& transform = GetTransform();
    // A scale of 3 with AddToRadius 0.5 gives 3.5 if DoubleRadius is set, and 2 if not.
    const float radius = AddToRadius + transform.LocalScale().x / (DoubleRadius ? 1.0f : 2.0f);
    tools.eraser.CreateCircleSegmentHole(Vec2(transform.Position()) + AddToPosition, radius,
                                         tools.SegmentsOr(SegmentCount), AngleOf(transform), SegmentAngle);
    if (!KeepObject && !GetComponent<RigidBody>()) GetObject().Destroy();
}

void RectSandHole::Cut(const HoleTools& tools) {
    const Transform& transform = GetTransform();
    const std::optional<Vec2> box = BoxSizeOf(GetObject());
    // AddToSize is added after scaling: scale 2 by 1, box 1 by 3 and 0.2 extra give 2.2 by 3.2.
    const Vec2 size = Vec2(transform.LocalScale()) * box.value_or(Vec2(1)) + AddToSize;
    if (!box) GetObject().Destroy();
    tools.eraser.CreateWaveRectangleHole(Vec2(transform.Position()) + CenterOffset * size, size.x, size.y,
                                         AngleOf(transform), std::exchange(WaveData, nullptr));
}

void SandHoleSquare::OnValidate() const {
    if (!_bolderPart) throw ArgumentError("bolderPart is missing");
}

void SandHoleSquare::OnStart() {
    _parentForBolders = GetTransform().Parent();
    const Vec2 boulder = _bolderPart->LocalScale();
    // Guards the division below, and the negated form catches NaN too.
    if (!(boulder.x > 0 && boulder.y > 0)) throw DataError(GetObject().Path() + ": the boulder has no size");

    const Vec2 size = kRingMargin * boulder + Vec2(GetTransform().LocalScale());
    const Vec2 corner = Vec2(GetTransform().Position()) - size / 2.0f;
    // A unit boulder around a scale of 4 gives a side of 5.05 and 6 steps, at 0 to 5 from the
    // corner; rounding down would leave a gap at the far end.
    const Vec2 counts = glm::ceil(size / boulder);
    for (int i = 0; i < counts.x; ++i) {
        PlaceBoulder(corner + Vec2(boulder.x * i, 0));
        PlaceBoulder(corner + Vec2(boulder.x * i, size.y));
    }
    for (int i = 0; i < counts.y; ++i) {
        PlaceBoulder(corner + Vec2(0, boulder.y * i));
        PlaceBoulder(corner + Vec2(size.x, boulder.y * i));
    }
}

void SandHoleSquare::PlaceBoulder(Vec2 position) const {
    const Ref<Transform> boulder = Instantiate(*_bolderPart, _parentForBolders);
    boulder->SetPosition({position, 0});
    boulder->SetRotation(Quat());
}

}  // namespace gobble::game
