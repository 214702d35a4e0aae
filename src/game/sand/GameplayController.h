#pragma once

#include <map>

#include "game/sand/IFingerEraser.h"
#include "game/sand/SandPlaneView.h"
#include "game/shell/Controllers.h"

namespace gobble {
struct Touch;
}

namespace gobble::game {

class EraserController;
class TutorialController;

/// Turns fingers into holes: a circle where one comes down, and capsules along its way.
class GameplayController final : public Component, public ILevelController, public IFingerEraser {
public:
    static inline Event<> OnTouchBegan;

    bool Active = false;

    float EraserHoleRadius() const override { return _eraserHoleRadius; }
    bool IsErasing() const override { return Active; }
    int SegmentCount() const override { return _segmentCount; }

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    void LockTouch(bool isLock) override;

private:
    void OnFrame() override;

    void ReadTouches();
    void BeginStroke(const Touch& touch);
    void ContinueStroke(const Touch& touch);
    void HandleRelease();

    float _eraserHoleRadius = 1;
    int _segmentCount = 20;
    float _touchMoveDistance = 0.1f;  // a shorter move waits to be cut along with the next
    Ref<SceneObject> _hideObjectOnTouch;

    SandPlaneView _view;
    Ref<TutorialController> _tutorialController;
    Ref<EraserController> _eraserController;
    bool _hasMouseDown = false;
    std::map<int, Vec2> _previousTouchPoints;  // where each finger last cut

    SCENE_FIELDS(GameplayController, _eraserHoleRadius, _segmentCount, _touchMoveDistance, _hideObjectOnTouch)
};

}  // namespace gobble::game
