#pragma once

#include <memory>
#include <vector>

#include "game/sand/IDestructible.h"
#include "game/shell/Controllers.h"

namespace gobble {
class Mesh;
}  // namespace gobble

namespace gobble::game {

class BaseEraser;
class IFingerEraser;
class ScreenshotsController;

/// Marks the object behind the sand.
class Background final : public Component {
    SCENE_FIELDS(Background)
};

/// Builds the sand pieces of a level, cuts its preset holes, and hands every later shape to all pieces.
class SandController final : public Component, public ILevelController {
public:
    /// The slab lies around z = 0.
    float SandDepth = 0.9f;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

    /// True when the sand of any piece changed.
    bool Clip(const IClip& clipper, ClipType type);

private:
    void OnLateFrame() override;

    template <class Marker>
    void CutHolesOf();
    /// Leaves out of the backdrop what whole sand hides.
    void ShapeBackdrop();

    std::vector<Ref<IDestructible>> _sandList;
    Ref<Background> _background;
    std::shared_ptr<Mesh> _backdropMesh;
    std::vector<Rect> _hiddenBackdrop;
    bool _isBackdropStale = false;
    Ref<BaseEraser> _eraser;
    Ref<IFingerEraser> _fingerEraser;
    Ref<ScreenshotsController> _screenshotsController;

    SCENE_FIELDS(SandController, SandDepth)
};

}  // namespace gobble::game
