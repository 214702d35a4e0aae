#include "game/sand/SandController.h"

#include "engine/scene/Scenes.h"
#include "game/devtools/ScreenshotsController.h"
#include "game/level/LevelControlManager.h"
#include "game/sand/EraserController.h"
#include "game/sand/GameplayController.h"
#include "game/sand/SandHoles.h"
#include "game/shell/GameManager.h"

namespace gobble::game {

void SandController::Initialize() {
    _sandList = Scenes::FindAll<IDestructible>();
    for (const Ref<IDestructible>& piece : _sandList) piece->Initialize(SandDepth);

    _background = Scenes::Find<Background>();
    if (_background) {
        Transform& backdrop = _background->GetTransform();
        backdrop.SetPosition({Vec2(backdrop.Position()), SandDepth / 2});
    }
    _screenshotsController = GameManager::Get<ScreenshotsController>();
    _eraserController = LevelControlManager::Get<EraserController>();
    _gameplayController = LevelControlManager::Get<GameplayController>();
}

void SandController::Activate() {
    CutHolesOf<LongSandHole>();
    CutHolesOf<TriangleSandHole>();
    CutHolesOf<CircleHole>();
    CutHolesOf<RectSandHole>();
    if (_screenshotsController) _screenshotsController->CaptureScreenshot();
}

bool SandController::Clip(const IClip& clipper, ClipType type) {
    bool hasChanged = false;
    for (const Ref<IDestructible>& piece : _sandList) {
        if (piece) hasChanged |= piece->ExecuteClip(clipper, type);
    }
    return hasChanged;
}

template <class Marker>
void SandController::CutHolesOf() {
    for (const Ref<Marker>& marker : Scenes::FindAll<Marker>()) {
        marker->Cut({*_eraserController, _gameplayController->SegmentCount()});
    }
}

}  // namespace gobble::game
