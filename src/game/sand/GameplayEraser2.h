#pragma once

#include <optional>

#include "game/sand/BaseEraser.h"
#include "game/sand/IFingerEraser.h"
#include "game/sand/SandPlaneView.h"

namespace gobble {
class ParticleEffect;
struct Touch;
}  // namespace gobble

namespace gobble::game {

class TutorialController;

/// An eraser for one finger, with haptics. A level may hold it in place of GameplayController and EraserController.
class GameplayEraser2 final : public BaseEraser, public IFingerEraser {
public:
    bool IsErasing() const override { return Active; }
    float EraserHoleRadius() const override { return _eraserHoleRadius; }
    int SegmentCount() const override { return _segmentCount; }

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    void CreateHole(Vec2 center, float radius, int segmentCount, bool withEffect);
    /// True when any sand changed.
    bool CreateLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount, bool withEffect);
    bool CreateGuidedLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) override;

protected:
    void LockTouch(bool isLock) override;

private:
    /// The finger that is erasing, and where it last cut.
    struct Stroke {
        int fingerId = 0;
        Vec2 point;
    };

    void OnFrame() override;

    void ReadTouch(const Touch& touch);
    void ContinueStroke(Vec2 point);
    bool Cut(Vec2 position, bool withEffect);
    void PlayEffects(Vec2 position);
    void PlayHaptic();
    void CountIdleFrame();

    float _eraserHoleRadius = 1;
    int _segmentCount = 20;
    float _touchMoveDistance = 0.1f;
    Ref<ParticleEffect> _eraserEffect;  // its copies must remove themselves

    SandPlaneView _view;
    Ref<TutorialController> _tutorialController;
    std::optional<Stroke> _stroke;
    int _hapticDelay = 0;
    int _eraseCount = 0;

    SCENE_FIELDS(GameplayEraser2, _eraserHoleRadius, _segmentCount, _touchMoveDistance, _eraserEffect)
};

}  // namespace gobble::game
