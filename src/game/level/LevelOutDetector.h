#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Reports, once, that its object has left the playing field downward or upward.
class LevelOutDetector final : public Component {
public:
    bool Active = false;
    float addToMin = 0;  // added to the lower mark's height
    float addToUp = 0;
    bool Lock = false;  // suspends the test

    void Activate(Ref<Transform> targetDownPos, Ref<Transform> targetUpPos, bool destroyOnLevelOut);
    /// Replaces the callback.
    LevelOutDetector& OnLevelOut(Action callback);

private:
    void OnPhysicsStep() override;

    Ref<Transform> _mainTarget;  // whose height is tested; without one, this object's
    Ref<Transform> _targetDownPos;
    Ref<Transform> _targetUpPos;
    bool _destroyOnLevelsOut = false;
    Action _callbackLevelOut;

    SCENE_FIELDS(LevelOutDetector, addToMin, addToUp, Lock, _mainTarget)
};

}  // namespace gobble::game
