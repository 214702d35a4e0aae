/*
 * Drives one pooled coin from its start to its target through a chain of tweens and delays, each
 * of which starts the next from its callback. Spawn draws the random size, direction and times and
 * marks the coin as taken. The chain ends in Finish, which takes the coin out of the engine and
 * frees it for reuse.
 */
#include "game/meta/coins/FlyingCoinCanvas.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/platform/Screen.h"
#include "moxwork/core/MoxEngine.h"
#include "moxwork/core/MoxEntity.h"
#include "moxwork/utils/MoxRandom.h"

namespace gobble::game {
namespace {

// Real seconds.
constexpr float kBurstMin = 0.2f;
constexpr float kBurstMax = 0.5f;
constexpr float kFlyMin = 0.2f;
constexpr float kFlyMax = 0.4f;
constexpr float kDistanceUnit = 0.1f;  // of the screen's height

}  // namespace

void FlyingCoinCanvas::Spawn(Vec3 position, Vec3 target) {
    GetObject().SetActive(true);
    _initialPos = position;
    _targetPlace = target;
    const Ref<Transform> transform = Ref(&GetTransform());
    // A tween left over from an earlier use would go on pulling the coin away from its new start.
    Tween::KillAll(transform);
    transform->SetPosition(position);
    transform->SetLocalScale(mox::MoxRandom::Range(randomScale));
    IsFree = false;
    PrevState = State::Delay;

    const float angle = glm::radians(mox::MoxRandom::Range(0.0f, spawnAngle));
    // On a screen 1000 pixels high the unit is 100, so the default spawnDistance of 5 to 20 gives
    // 500 to 2000 pixels.
    const float unit = static_cast<float>(Screen::Height()) * kDistanceUnit;
    const float distance = mox::MoxRandom::Range(spawnDistance.x * unit, spawnDistance.y * unit);
    _waitPlace = {position.x + std::cos(angle) * distance, position.y + std::sin(angle) * distance, position.z};

    const float burst = mox::MoxRandom::Range(kBurstMin, kBurstMax);
    // Burst and pause add up to kBurstMax, so coins spawned together set off together: a burst of
    // 0.3 s waits 0.2 s.
    const float pause = kBurstMax - burst;
    SetState(State::Spawn);
    Tween::Move(transform, _waitPlace, burst).With(Ease::OutFlash).InRealTime().Then(Ref(this), [this, burst, pause] {
        SetState(State::Wait);
        CallAfter(
            pause,
            [this, burst] {
                const float flight = mox::MoxRandom::Range(kFlyMin, kFlyMax);
                // The last pause is measured from the burst, so a long burst arrives at once.
                const float lastPause = kFlyMax - burst;
                SetState(State::Fly);
                const Ref<Transform> self = Ref(&GetTransform());
                Tween::Move(self, _targetPlace, flight)
                    .With(Ease::InFlash)
                    .InRealTime()
                    .Then(Ref(this), [this, lastPause] {
                        // Zero scale hides the coin during the last pause while its object stays
                        // active; Spawn sets a new scale on reuse.
                        GetTransform().SetLocalScale(0.0f);
                        CallAfter(
                            std::max(lastPause, 0.0f),
                            [this] {
                                SetState(State::Finish);
                                // Raised before Finish, while IsFree is still false, so a handler
                                // that spawns more coins cannot be handed this one.
                                STATIC_EVENT_FINISH.Raise();
                                Finish();
                            },
                            Clock::Real);
                    });
            },
            Clock::Real);
    });
}

void FlyingCoinCanvas::Finish() {
    // The entity is optional, and it is removed only if it was added.
    if (const Ref<mox::MoxEntity> entity = GetObject().GetComponent<mox::MoxEntity>()) {
        if (entity->IsAddedToEngine()) mox::MoxEngine::RemoveEntity(entity);
    }
    Free();
}

void FlyingCoinCanvas::Free() {
    Tween::KillAll(Ref(&GetTransform()));
    GetObject().SetActive(false);
    IsFree = true;
}

void FlyingCoinCanvas::SetState(State state) {
    PrevState = std::exchange(CurrentState, state);
}

}  // namespace gobble::game
