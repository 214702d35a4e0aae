/*
 * Compares the target's height with two marks at each physics step and, once it is outside them,
 * disarms itself, runs the callback and destroys its object if asked to.
 */
#include "game/level/LevelOutDetector.h"

namespace gobble::game {

void LevelOutDetector::Activate(Ref<Transform> targetDownPos, Ref<Transform> targetUpPos, bool destroyOnLevelOut) {
    Active = true;
    if (!_mainTarget) _mainTarget = GetTransform();
    _targetDownPos = targetDownPos;
    _targetUpPos = targetUpPos;
    _destroyOnLevelsOut = destroyOnLevelOut;
}

LevelOutDetector& LevelOutDetector::OnLevelOut(Action callback) {
    _callbackLevelOut = std::move(callback);
    return *this;
}

void LevelOutDetector::OnPhysicsStep() {
    if (!Active || Lock) return;
    const float y = _mainTarget->Position().y;
    if (y >= _targetDownPos->Position().y + addToMin && y <= _targetUpPos->Position().y + addToUp) return;

    // Disarmed first, so that a callback may call Activate again. The local copy lets it also
    // replace itself while it runs.
    Active = false;
    if (const Action callback = _callbackLevelOut) callback();
    if (_destroyOnLevelsOut) GetObject().Destroy();
}

}  // namespace gobble::game
