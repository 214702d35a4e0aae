/*
 * Turns requests for an expression into animator states, eye direction and sounds. Initialize
 * collects the animators and sounds, and must run before anything is shown. An expression goes
 * either through PlayMouth, which switches the whole-face animator off, or through PlayWholeFace,
 * which switches it on. Blinking runs beside them as a delay that renews itself, and
 * StopAllRoutines ends it until an idle, sad or blushing face starts it again.
 */
#include "game/characters/CharacterAnimator.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEffect.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/MeshUpdaters.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

// The shortest and longest wait in seconds. Both are the same, so a sad face blinks steadily every
// 0.2 seconds.
const Vec2 kTearfulBlinking{0.2f, 0.2f};

}  // namespace

void CharacterAnimator::Initialize() {
    _loopSoundController = GameManager::Get<LoopSoundController>();
    _content = GetComponentInChildren<CharacterContent>();
    _eyeLookSystem = GetComponentInChildren<EyeLookSystem>();
    _meshUpdater = GetComponentInChildren<IMeshUpdater>();
    _eyeLookSystem->Initialize(_content->Pupil, _content->PupilRadius);
    _mainAnimator = _content->MainAnimator;
    _eyeAnimator = _content->EyeAnimator;
    _mouthAnimator = _content->MouthAnimator;

    const SoundController& sounds = *GameManager::Get<SoundController>();
    _burpSound = sounds.GetSound("Burp");
    _laughSound = sounds.GetSound("Laugh");
    _lazerFireSound = sounds.GetSound("Pshsh");
    _characterDieSound = sounds.GetSound(_dieSounds);
    _laughMonsterSound1 = sounds.GetSound("LaughMonster1");
    _chavkSound = sounds.GetSound("Chavk");
    // They may still be sounding from the end of the last level.
    for (const Ref<AudioSource>& sound : {_burpSound, _laughMonsterSound1, _chavkSound}) sound->Stop();
    // BlinkAnim does nothing while this is false, so an idle face shown before Initialize would
    // never start to blink.
    Active = true;
}

void CharacterAnimator::Deactivate() {
    StopAllRoutines();
    _eyeLookSystem->Deactivate();
    Active = false;
}

void CharacterAnimator::LookForward() {
    _eyeLookSystem->LookForward();
}

void CharacterAnimator::LookAtTargets(LookTargets targets) {
    _eyeLookSystem->LookAtTarget(*this, std::move(targets));
}

void CharacterAnimator::ContinueLookAtTargets() {
    _eyeLookSystem->ContinueLookAtTarget();
}

Vec3 CharacterAnimator::CenterPoint() const {
    return _content->GetTransform().Position();
}

void CharacterAnimator::ShowIdleAnim() {
    RestartBlinking(_blinkInterval);
}

void CharacterAnimator::ShowSadAnim() {
    RestartBlinking(kTearfulBlinking);
    LookForward();
    PlayMouth("MouthSad");
}

void CharacterAnimator::ShowBlackDie() {
    StopAllRoutines();
    LookForward();
    _eyeLookSystem->Deactivate();
    // The living face is swapped for the dead one. The object itself stays on, unlike in the other
    // two deaths.
    _content->DefaultContent->SetActive(false);
    _content->DieContent->SetActive(true);
    if (_meshUpdater) _meshUpdater->MatColorTo(kBlack);
    _characterDieSound->Play();
}

void CharacterAnimator::ShowBrumeDie() {
    ParticleEffect& smoke = *_content->ExplosionEffect;
    // The smoke moves up to the character's parent, because ShowScreenOutDie switches this object
    // off and would hide a child along with it.
    smoke.GetTransform().SetParent(GetTransform().Parent());
    smoke.GetObject().SetActive(true);
    smoke.GetTransform().SetLocalScale(smoke.GetTransform().LocalScale().x);
    smoke.Play();
    _lazerFireSound->Play();
    ShowScreenOutDie();
}

void CharacterAnimator::ShowScreenOutDie() {
    _characterDieSound->Play();
    GetObject().SetActive(false);
    Deactivate();
}

void CharacterAnimator::ShowBurp() {
    PlayMouth("Burp");
    LookForward();
    _burpSound->Play();
}

void CharacterAnimator::ShowSlurp() {
    // A slurp must not cut off a mouth state in progress. Without a mouth animator nothing counts
    // as busy, and the sound still plays.
    if (IsAnimating()) return;
    PlayMouth("Slurp");
    _chavkSound->Play();
}

void CharacterAnimator::ShowBlush() {
    RestartBlinking(_blinkInterval);
    LookForward();
    PlayMouth("Smile");
    _laughSound->Play();
}

void CharacterAnimator::ShowMadLaugh() {
    // Blinking is not restarted here, so the laughing face keeps its eyes open.
    StopAllRoutines();
    PlayMouth("Smile");
    LookForward();
    _laughMonsterSound1->Play();
}

bool CharacterAnimator::IsAnyAnimationPlaying(const Animator& animator) {
    // The time is a share of the state's length: 0.4 is still playing, 1 or more counts as
    // finished.
    return animator.NormalizedTime() < 1;
}

// Each call waits once, blinks, and calls itself for the next wait. With an interval of 1 to 5 it
// may wait 3 seconds, blink, then draw a new number.
void CharacterAnimator::BlinkAnim(float min, float max) {
    if (!Active) return;
    Delay::Second(*this, Random::Range(min, max), [this, min, max] {
        // Checked again because Active may have changed during the wait. Returning here ends the
        // chain.
        if (!Active || _isStopAnim) return;
        if (_eyeAnimator) _eyeAnimator->Play("Blink");
        BlinkAnim(min, max);
    });
}

void CharacterAnimator::RestartBlinking(Vec2 interval) {
    // Without this, the old chain would go on beside the new one and the eyes would blink at both
    // rates.
    StopAllRoutines();
    BlinkAnim(interval.x, interval.y);
}

void CharacterAnimator::PlayMouth(const std::string& state) {
    // While the whole-face animator is on, it overrules the mouth's, and the state played below
    // would not show.
    if (_mainAnimator) _mainAnimator->SetEnabled(false);
    if (_mouthAnimator) _mouthAnimator->Play(state);
}

void CharacterAnimator::PlayWholeFace(const std::string& name) {
    StopAllRoutines();
    LookForward();
    if (_mainAnimator) {
        _mainAnimator->SetEnabled(true);
        _mainAnimator->Play(name);
    }
    _loopSoundController->PlayNextSound(name);
}

}  // namespace gobble::game
