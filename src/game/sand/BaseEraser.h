#pragma once

#include "game/sand/HoleShape.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

class SandController;

/// What the two erasers share: a shape, the way to the sand, and the sound of scraping.
class BaseEraser : public Component, public HoleShape, public ILevelController {
public:
    bool Active = false;
    ClipType clipType = ClipType::Sub;

    void Initialize() override;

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
