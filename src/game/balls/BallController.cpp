/*
 * Turns the events of the balls into a won or lost level. Initialize collects the balls,
 * subscribes and prepares each ball; Activate releases them a few steps later. A meeting starts
 * the performer, whose own event takes the couple off `_ballsList`, and an empty list completes
 * the level. A death drops the listeners and leads to the fail screen after a delay that depends
 * on its cause.
 */
#include "game/balls/BallController.h"

#include "engine/scene/Scenes.h"
#include "game/balls/ManHitWomanPerformer.h"
#include "game/hazards/LazerController.h"
#include "game/level/CameraController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/sand/IFingerEraser.h"
#include "game/screens/FailController.h"
#include "game/screens/InGameController.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/HapticHelper.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr int kStepsBeforeRelease = 2;
constexpr float kFlySoundDelay = 0.5f;
// Where the search for the top ball starts; a ball at or below this height is not found.
constexpr float kLowestTopBall = -1000;

// Seconds from a death to the fail screen.
constexpr float kFailDelayAfterEnemy = 2;
constexpr float kFailDelayAfterLaser = 1;
constexpr float kFailDelayAfterFall = 0;

SoundController& Sounds() {
    return *GameManager::Get<SoundController>();
}

}  // namespace

void BallController::Initialize() {
    _ballsList = Scenes::FindAll<Ball>();
    // Kept apart from the list, which empties as couples finish.
    _hasCouples = !_ballsList.empty();

    Ball::EventOnManHitWoman.Subscribe(this, &BallController::OnEventManHitWoman);
    Ball::EventDieFromEnemy.Subscribe(this, [this](Ball& ball) { ShowFail(0, kFailDelayAfterEnemy, ball); });
    Ball::EventScreenOut.Subscribe(this, [this](Ball& ball) { ShowFail(0, kFailDelayAfterFall, ball); });
    Ball::EventDieFromLazer.Subscribe(this, [this](Ball& ball) {
        Sounds().Play("Pshsh");
        ShowFail(0, kFailDelayAfterLaser, ball);
    });
    _manHitWomanPerformer->EventUpTargetReached.Subscribe(this, &BallController::OnManHitWomanPerformerOver);

    const auto [lower, upper] = LevelControlManager::Get<CameraController>()->GetDownLevelOutTarget();
    for (const Ref<Ball>& ball : _ballsList) {
        ball->SetData(lower, upper, ball.As<BallMan>() ? _manType : _womanType);
        ball->Initialize();
    }
}

void BallController::Activate() {
    Active = true;
    Sounds().Stop("Win");
    // Active is already true during this wait, while the balls still hang still.
    Delay::Frames(*this, kStepsBeforeRelease, [this] {
        for (const Ref<Ball>& ball : _ballsList) ball->Activate();
    });
}

void BallController::Deactivate() {
    Active = false;
    RemoveListeners();
}

Ref<Ball> BallController::GetTopBall() const {
    Ref<Ball> top;
    float topHeight = kLowestTopBall;
    for (const Ref<Ball>& ball : _ballsList) {
        // Equal heights are skipped too, so the first of them wins: with heights 3, 5 and 5 the
        // second ball is returned.
        if (!ball || ball->MakingLove || ball->CenterPoint().y <= topHeight) continue;
        top = ball;
        topHeight = ball->CenterPoint().y;
    }
    return top;
}

void BallController::LookForward() {
    for (const Ref<Ball>& ball : _ballsList) {
        if (ball.As<BallMan>()) ball->LookForward();
    }
}

void BallController::OnEventManHitWoman(BallMan& man, BallWoman& woman, Vec3 contactPoint, int framesDelay) {
    // The pair may touch again after meeting, and one of them may be dead by now; this check lets
    // the celebration start once and only for two living balls.
    if (!man.IsSingle() || !woman.IsSingle()) return;
    man.SetMakingLove();
    woman.SetMakingLove();
    Sounds().Play("Win");
    HapticHelper::PlayPreset(GameSettings::IsIOSPlatform ? HapticPreset::Failure : HapticPreset::MediumImpact);

    Delay::Frames(*this, framesDelay, [this, man = Ref(&man), woman = Ref(&woman), contactPoint] {
        // The couple is still in the list until its flight ends, so a size of 2 means that no
        // other balls are left and the lasers can stop. With 4 they keep running for the others.
        if (_ballsList.size() <= 2) LevelControlManager::Get<LazerController>()->Deactivate();
        _manHitWomanPerformer->Activate(*man, *woman, contactPoint);
        Delay::Second(*this, kFlySoundDelay, [] { Sounds().Play("CoinsAdded"); });
    });
}

void BallController::OnManHitWomanPerformerOver(BallMan& man, BallWoman& woman) {
    // Both leave the list before the check below. With two couples, the first flight leaves 2
    // balls and the second leaves 0, which completes the level.
    for (Ball* ball : std::initializer_list<Ball*>{&man, &woman}) {
        std::erase(_ballsList, ball);
        ball->Deactivate();
    }
    if (AllBallsHited()) GameManager::Get<LevelFlowController>()->CompleteLevel();
}

// While deaths are locked nothing happens at all, and the listeners stay subscribed.
void BallController::ShowFail(float delayShowBrokenHeart, float delayShowFail, Ball& ball) {
    if (_lockBallsDie) return;
    RemoveListeners();
    _soundDie->Play();
    // Reads and clears the flag in one step. A death while the level is not active gets its sound
    // but no fail screen.
    if (!std::exchange(Active, false)) return;

    // Off the list, the dead ball can no longer be returned by GetTopBall.
    std::erase(_ballsList, &ball);
    UIManager::Get<InGameController>()->Hide();
    LevelControlManager::Get<IFingerEraser>()->Deactivate();
    for (const Ref<Ball>& other : _ballsList) {
        if (other && other->IsAlive) other->ShowSadFace();
    }
    // The two waits follow each other. Callers pass 0 for the first, so the fail screen comes 0 +
    // 2 = 2 seconds after an enemy's hit and 1 second after a laser's.
    Delay::Second(*this, delayShowBrokenHeart, [this, delayShowFail] {
        Sounds().Play("TimerOver");
        Delay::Second(*this, delayShowFail, [] { UIManager::Get<FailController>()->Show(); });
    });
}

// The Ball events are static and outlive this controller, so it has to let go of them itself.
// Dropping the performer's event as well keeps a celebration still in flight from completing a
// level that has just failed.
void BallController::RemoveListeners() {
    Ball::EventOnManHitWoman.Unsubscribe(this);
    Ball::EventDieFromEnemy.Unsubscribe(this);
    Ball::EventScreenOut.Unsubscribe(this);
    Ball::EventDieFromLazer.Unsubscribe(this);
    _manHitWomanPerformer->EventUpTargetReached.Unsubscribe(this);
}

}  // namespace gobble::game
