#pragma once

#include "game/sand/BaseEraser.h"

namespace gobble::game {

class EraserEffectSystem;
class GameplayController;
class SolutionController;

/// Cuts every hole of a level: the finger's, the preset ones, and those of blasts and growing characters.
class EraserController final : public BaseEraser {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    /// `withEffect` plays particles and, with `needSound`, the sound. `byUser` hands the point to the solution
    /// recorder.
    void CreateHole(Vec2 center, float radius, int segmentCount, bool withEffect, bool byUser, bool needSound);
    /// True when any sand changed.
    bool CreateLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount, bool withEffect, bool byUser,
                        bool needSound);

    bool CreateGuidedLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) override;
    /// Also closes the stroke that is being recorded.
    void Stop() override;

private:
    bool Cut(Vec2 position, bool withEffect, bool byUser, bool needSound);
    void PlayEffects(Vec2 position, bool needSound);

    bool _needEraserEffect = false;
    int _eraseEffectStep = 0;  // erases without particles between two that have them

    int _currentEraseEffectStep = 0;
    Ref<EraserEffectSystem> _eraserEffectSystem;
    Ref<GameplayController> _gameplayController;
    Ref<SolutionController> _solutionController;

    SCENE_FIELDS(EraserController, _needEraserEffect, _eraseEffectStep)
};

}  // namespace gobble::game
