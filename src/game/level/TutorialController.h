#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// A hint shown over a level, told what the erasing finger does.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual void Initialize() = 0;
    virtual void FirstShow() = 0;
    /// Erasing has been switched on again.
    virtual void Continue() = 0;
    virtual void OnErasureOn() = 0;
    virtual void OnErasureOff() = 0;
    virtual void OnManHitWoman() = 0;
    virtual void Stop() = 0;
};

/// Hands what the erasing finger does to the level's tutorial, if it has one.
class TutorialController final : public Component, public ILevelController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    /// A move of the finger has removed sand.
    void OnTouchDown();
    void OnTouchUp();

private:
    Ref<ITutorial> _currentTutorial;

    SCENE_FIELDS(TutorialController)
};

}  // namespace gobble::game
