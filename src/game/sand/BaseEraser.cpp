/*
 * Cuts holes of various shapes into the sand and looks after the scraping sound. Each cut first
 * builds an outline in the inherited HoleShape, then hands this object to the sand controller as
 * the clip. Since there is one outline at a time, building and clipping must alternate. Initialize
 * has to run before the first cut, which uses the controller without a test.
 */
#include "game/sand/BaseEraser.h"

#include "game/level/LevelControlManager.h"
#include "game/sand/SandController.h"
#include "game/sand/WaveData.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr int kIdleFramesWithSound = 15;

}  // namespace

void BaseEraser::Initialize() {
    _sandController = LevelControlManager::Get<SandController>();
    // The sound is optional: without a controller the pointer stays null, and the sound methods
    // test for that.
    if (const auto sounds = GameManager::Get<SoundController>()) _soundErasure = sounds->GetSound("Erasure");
}

void BaseEraser::Stop() {
    ResetIdleFrames();
    StopSound();
}

void BaseEraser::CreateQuietHole(Vec2 center, float radius, int segmentCount) {
    BuildCircle(center, radius, segmentCount);
    ClipSand();
}

void BaseEraser::CreateQuietLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) {
    BuildCapsule(begin, end, radius, segmentCount);
    ClipSand();
}

void BaseEraser::CreateCircleSegmentHole(Vec2 center, float radius, int segmentCount, float rotation,
                                         float parteAngle) {
    BuildSector(center, radius, segmentCount, rotation, parteAngle);
    ClipSand();
}

void BaseEraser::CreateRectangleHole(Vec2 center, float xSize, float ySize, float angle) {
    BuildRectangle(center, {xSize, ySize}, angle);
    ClipSand();
}

void BaseEraser::CreateTriangleHole(Vec2 center, float xSize, float ySize, float angle) {
    BuildTriangle(center, {xSize, ySize}, angle);
    ClipSand();
}

void BaseEraser::CreateWaveRectangleHole(Vec2 center, float xSize, float ySize, float angle, Ref<WaveData> waveData) {
    CreateRectangleHole(center, xSize, ySize, angle);
    // An empty outline means that no rectangle was built, so there is no border to scallop.
    if (!waveData || GetVertices().empty()) return;
    for (const WaveData::Wave& wave : waveData->WavesFor({xSize, ySize})) {
        // Wave centres are relative to the unturned rectangle; Place moves and turns them along
        // with it. Each circle is clipped before the next one replaces it.
        BuildCircle(Place(wave.center, center, angle), wave.radius, wave.segmentCount);
        ClipSand();
    }
}

void BaseEraser::TestSoundPause() {
    // The count goes up first, so 15 idle frames pass with sound and the 16th pauses it.
    if (++_countNoMoveFrames > kIdleFramesWithSound && IsSoundPlaying()) _soundErasure->Pause();
}

void BaseEraser::StopSound() {
    if (_soundErasure) _soundErasure->Stop();
}

bool BaseEraser::ClipSand() {
    return _sandController->Clip(*this, clipType);
}

bool BaseEraser::IsSoundPlaying() const {
    return _soundErasure && _soundErasure->IsPlaying();
}

void BaseEraser::KeepSoundPlaying() {
    // Play is called only when the source is not playing, so a stroke can call this again and
    // again.
    if (!_soundErasure || _soundErasure->IsPlaying()) return;
    _soundErasure->Play();
    ResetIdleFrames();
}

}  // namespace gobble::game
