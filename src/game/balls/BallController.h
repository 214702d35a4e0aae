#pragma once

#include <vector>

#include "game/balls/Ball.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

class ManHitWomanPerformer;

/// Decides a level of ball couples: won when every couple has met, lost with the first ball that dies.
/// A loss goes straight to the fail screen, past the level's state machine, and so costs no life.
class BallController final : public Component, public ILevelController {
public:
    bool Active = false;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    /// The highest ball that has not met its partner; empty if there is none.
    Ref<Ball> GetTopBall() const;
    bool AllBallsHited() const { return _ballsList.empty(); }
    /// The level is played with ball couples, whether or not they have met yet.
    bool HasCouples() const { return _hasCouples; }
    /// From now on a death does not fail the level.
    void SetLockDie() { _lockBallsDie = true; }

    void ShowHappy() { LookForward(); }
    void LookForward();
    void LookForTargets(const LookTargets&) {}

private:
    void OnEventManHitWoman(BallMan& man, BallWoman& woman, Vec3 contactPoint, int framesDelay);
    void OnManHitWomanPerformerOver(BallMan& man, BallWoman& woman);
    void ShowFail(float delayShowBrokenHeart, float delayShowFail, Ball& ball);
    void RemoveListeners();

    CharacterType _manType = CharacterType::Ball;
    CharacterType _womanType = CharacterType::Ball;
    Ref<ManHitWomanPerformer> _manHitWomanPerformer;
    Ref<AudioSource> _soundDie;

    std::vector<Ref<Ball>> _ballsList;  // those still in play
    bool _lockBallsDie = false;
    bool _hasCouples = false;

    SCENE_FIELDS(BallController, _manType, _womanType, _manHitWomanPerformer, _soundDie)
};

}  // namespace gobble::game
