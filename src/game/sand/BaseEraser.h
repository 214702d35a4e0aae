#pragma once

#include "game/sand/HoleShape.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

class SandController;
class WaveData;

/// What the two erasers share: a shape, the way to the sand, the holes that need no finger, and the sound of
/// scraping. Points and sizes are world units, angles degrees.
class BaseEraser : public Component, public HoleShape, public ILevelController {
public:
    bool Active = false;
    ClipType clipType = ClipType::Sub;

    void Initialize() override;

    /// A stroke that no finger draws, as the guided replay's: cut with the effects and sound of the finger's own, and
    /// recorded by nobody. True when any sand changed.
    virtual bool CreateGuidedLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) = 0;
    /// Ends a stroke: the sound stops.
    virtual void Stop();

    // These cut without effects or sound, as the holes preset in a level, or blasted, are cut.
    void CreateQuietHole(Vec2 center, float radius, int segmentCount);
    void CreateQuietLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount);
    void CreateCircleSegmentHole(Vec2 center, float radius, int segmentCount, float rotation, float parteAngle);
    void CreateRectangleHole(Vec2 center, float xSize, float ySize, float angle);
    void CreateTriangleHole(Vec2 center, float xSize, float ySize, float angle);
    /// A rectangle with a scalloped border. Throws DataError if the waves do not move on.
    void CreateWaveRectangleHole(Vec2 center, float xSize, float ySize, float angle, Ref<WaveData> waveData);

    /// Counts a frame in which nothing was erased; enough of them pause the sound.
    void TestSoundPause();
    void StopSound();

protected:
    /// Applies the shape that was built last; true when any sand changed.
    bool ClipSand();

    bool IsSoundPlaying() const;
    void KeepSoundPlaying();
    void ResetIdleFrames() { _countNoMoveFrames = 0; }

private:
    Ref<SandController> _sandController;
    Ref<AudioSource> _soundErasure;
    int _countNoMoveFrames = 0;

    SCENE_FIELDS(BaseEraser, clipType)
};

}  // namespace gobble::game
