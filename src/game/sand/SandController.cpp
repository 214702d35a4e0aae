/*
 * Sets up the sand pieces, cuts the holes of the level's markers, and passes each shape given to
 * Clip on to every piece. Any change marks the backdrop stale, and OnLateFrame then rebuilds it
 * once without the parts that whole sand hides. Initialize must come before Activate, since the
 * markers cut with the erasers found there.
 */
#include "game/sand/SandController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/devtools/ScreenshotsController.h"
#include "game/level/LevelControlManager.h"
#include "game/sand/BackdropMesh.h"
#include "game/sand/BaseEraser.h"
#include "game/sand/IFingerEraser.h"
#include "game/sand/SandHoles.h"
#include "game/shell/GameManager.h"

namespace gobble::game {
namespace {

// The walls of a hole hide whatever of the backdrop lies beyond its outline, however slantwise it is seen. Only where
// the mask softens the face's edge, a few of its texels wide, does the backdrop show through whole sand.
constexpr float kMaskSoftEdge = 0.1f;  // world units

}  // namespace

void SandController::Initialize() {
    _sandList = Scenes::FindAll<IDestructible>();
    for (const Ref<IDestructible>& piece : _sandList) piece->Initialize(SandDepth);

    _background = Scenes::Find<Background>();
    if (_background) {
        Transform& backdrop = _background->GetTransform();
        // Half the depth is the slab's far face: 0.9 puts the backdrop at z = 0.45.
        backdrop.SetPosition({Vec2(backdrop.Position()), SandDepth / 2});
        const Ref<MeshFilter> filter = _background->GetComponent<MeshFilter>();
        if (filter && filter->GetMesh()) {
            // ShapeBackdrop rewrites this mesh, so it works on a copy and leaves the one it came
            // from as it was.
            _backdropMesh = std::make_shared<Mesh>(*filter->GetMesh());
            filter->SetMesh(_backdropMesh);
        }
    }
    _screenshotsController = GameManager::Get<ScreenshotsController>();
    // A level holds either the pair of EraserController and GameplayController or the single-touch eraser.
    _eraser = LevelControlManager::Get<BaseEraser>();
    _fingerEraser = LevelControlManager::Get<IFingerEraser>();
}

void SandController::Activate() {
    CutHolesOf<LongSandHole>();
    CutHolesOf<TriangleSandHole>();
    CutHolesOf<CircleHole>();
    CutHolesOf<RectSandHole>();
    // Set even if no marker changed the sand, so that the first late frame shapes the backdrop.
    _isBackdropStale = true;
    if (_screenshotsController) _screenshotsController->CaptureScreenshot();
}

bool SandController::Clip(const IClip& clipper, ClipType type) {
    bool hasChanged = false;
    for (const Ref<IDestructible>& piece : _sandList) {
        // The |= still calls ExecuteClip after an earlier piece has changed; a || would stop at
        // the first.
        if (piece) hasChanged |= piece->ExecuteClip(clipper, type);
    }
    _isBackdropStale |= hasChanged;
    return hasChanged;
}

void SandController::OnLateFrame() {
    if (std::exchange(_isBackdropStale, false)) ShapeBackdrop();
}

void SandController::ShapeBackdrop() {
    if (!_backdropMesh || !_background) return;
    const Transform& transform = _background->GetTransform();
    // The hidden areas are upright rectangles in world space, so a turned backdrop keeps its mesh
    // as it is.
    if (transform.Right() != kRight || transform.Up() != kUp) return;
    std::vector<Rect> hidden;
    for (const Ref<IDestructible>& piece : _sandList) {
        if (!piece) continue;
        const std::vector<Rect>& whole = piece->WholeAreas(kMaskSoftEdge);
        hidden.insert(hidden.end(), whole.begin(), whole.end());
    }
    // Stores the new list while comparing it with the old, so cuts that leave the hidden areas
    // alone rebuild nothing.
    if (hidden == std::exchange(_hiddenBackdrop, hidden)) return;

    const Vec2 lower = transform.TransformPoint({-0.5f, -0.5f, 0.0f});
    const Vec2 upper = transform.TransformPoint({0.5f, 0.5f, 0.0f});
    // A zero or mirrored scale leaves no rectangle to cut from.
    if (!(lower.x < upper.x && lower.y < upper.y)) return;
    Mesh shape = BackdropAround(Rect::FromCorners(lower, upper), hidden);
    _backdropMesh->SetVertices(shape.Vertices());
    _backdropMesh->SetNormals(shape.Normals());
    _backdropMesh->SetUvs(shape.Uvs());
    _backdropMesh->SetTriangles(shape.Triangles());
}

template <class Marker>
void SandController::CutHolesOf() {
    for (const Ref<Marker>& marker : Scenes::FindAll<Marker>()) {
        marker->Cut({*_eraser, _fingerEraser->SegmentCount()});
    }
}

}  // namespace gobble::game
