/*
 * Looks up the scene's ITutorial once, in Initialize, and forwards the level's start and end and
 * the finger's touches to it; each call checks the reference, so a level without a tutorial needs
 * no special case.
 */
#include "game/level/TutorialController.h"

#include "engine/scene/Scenes.h"

namespace gobble::game {

void TutorialController::Initialize() {
    _currentTutorial = Scenes::Find<ITutorial>();
    if (_currentTutorial) _currentTutorial->Initialize();
}

void TutorialController::Activate() {
    if (_currentTutorial) _currentTutorial->Continue();
}

void TutorialController::Deactivate() {
    if (_currentTutorial) _currentTutorial->Stop();
}

void TutorialController::OnTouchDown() {
    if (_currentTutorial) _currentTutorial->OnErasureOn();
}

void TutorialController::OnTouchUp() {
    if (_currentTutorial) _currentTutorial->OnErasureOff();
}

}  // namespace gobble::game
