/*
 * Lets a soft character take in another one, by mouth or by merging. Claim marks the victim and,
 * after a delay, deactivates it and calls the subclass's OnTaken, which adds its effects and hands
 * over to PullIn. PullIn shrinks the victim into the content and then makes the character rise.
 * `_isBusy` spans the whole course, so there is one victim at a time, and `_riserAbsorbData` waits
 * beside it for the rise. Initialize has to come first, as it sets the character that rises.
 */
#include "game/characters/Absorbers.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "game/characters/CharacterController.h"
#include "game/characters/SoftCharacters.h"
#include "game/level/LevelControlManager.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/HapticHelper.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kInFrontOfFace = -0.25f;
constexpr float kBehindSkin = 0.3f;
constexpr float kMergedScale = 0.3f;
constexpr float kMouthOpenSeconds = 0.25f;
constexpr float kBiteHapticDelay = 0.2f;

}  // namespace

bool Absorber::Claim(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) {
    // Tests and sets in one step. A refused call leaves the flag true and the data of the running
    // claim untouched.
    if (std::exchange(_isBusy, true)) return false;
    // Marked at once, not after the delay, so that the victim counts as taken while it waits.
    victim.SetTakeovered();
    _riserAbsorbData = data;
    Delay::Second(*this, startDelay, [this, claimed = Ref<IEntity>(victim), moveDelay] {
        // The victim may have gone during the wait. The claim then ends without a rise, although
        // Claim has returned true, and the absorber is free again.
        if (!claimed || !claimed->IsActive()) {
            _isBusy = false;
            return;
        }
        claimed->Deactivate();
        OnTaken(*claimed, moveDelay);
    });
    return true;
}

void Absorber::PullIn(IEntity& victim, Transform& content, Vec3 localGoal, float scale, float seconds) {
    const Ref<Transform> mover = SceneObject::Create("Mover")->GetTransform();
    // Placed at the victim's position, so that scaling the mover shrinks the victim about its own
    // centre instead of dragging it aside.
    mover->SetPosition(victim.Position());
    // Turned as the content is, so that a squashed content does not shear the victim.
    mover->SetRotation(content.Rotation());
    victim.transform().SetParent(mover);
    mover->SetParent(content);
    // Depth jumps to the goal at once, so the tween changes only x and y, and an eaten victim is
    // in front of the face from the first frame.
    mover->SetLocalPosition({Vec2(mover->LocalPosition()), localGoal.z});

    Tween::Scale(mover, Vec3(scale, scale, 1), seconds);
    Tween::MoveLocal(mover, localGoal, seconds).With(Ease::OutFlash).Then(this, [this, mover] {
        // Hidden before the effects of OnPulledIn start. The busy flag falls before the rise, so a
        // claim made during PerformRise is not refused.
        mover->GetObject().SetActive(false);
        OnPulledIn();
        _isBusy = false;
        _myCharacter->PerformRise(_riserAbsorbData);
    });
}

void Eater::Initialize(BaseSoftCharacter& character) {
    _myCharacter = character;
    _characterController = LevelControlManager::Get<CharacterController>();
}

bool Eater::Eat(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) {
    return Claim(victim, startDelay, moveDelay, data);
}

void Eater::OnTaken(IEntity& victim, float moveDelay) {
    // The eat point is a child of the content, so its local position already is in the space that
    // PullIn expects; only the depth is replaced.
    PullIn(victim, *_content, {Vec2(_eatPoint->LocalPosition()), kInFrontOfFace}, victim.ScaleInMouth(), moveDelay);
    _ballAnimator->ShowStartEat();
    Delay::Second(*this, kMouthOpenSeconds, [this] { _ballAnimator->ShowEndEat(); });
    // Swallowing a red cell gives no haptic tap.
    if (!dynamic_cast<RedCell*>(&victim)) {
        Delay::Second(*this, kBiteHapticDelay, [] { HapticHelper::PlayPreset(HapticPreset::SoftImpact); });
    }
    _characterController->OnCharacterStartEating(*_myCharacter);
}

void MergerRed::Initialize(BaseSoftCharacter& character) {
    _myCharacter = character;
    _soundRise = GameManager::Get<SoundController>()->GetSound("Rise");
}

// Drops the result of Claim: a merger that is busy ignores the call.
void MergerRed::Merge(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) {
    Claim(victim, startDelay, moveDelay, data);
}

void MergerRed::OnTaken(IEntity& victim, float moveDelay) {
    _soundRise->Play();
    HapticHelper::PlayPreset(HapticPreset::Failure);
    // Goes to the middle of the content, at a depth on the other side from a bite: 0.3 against
    // -0.25. The mover shrinks from 1 to 0.3 in width and height.
    PullIn(victim, _myCharacter->Content(), {0, 0, kBehindSkin}, kMergedScale, moveDelay);
}

void MergerRed::OnPulledIn() {
    _mergeEffect->Play();
}

}  // namespace gobble::game
