/*
 * Keeps the lists of living characters and decides what their deaths and meals mean for the level.
 * Initialize finds the characters, prepares them and subscribes to their deaths; Activate starts
 * them and gives them something to look at. Eating the last microbe leads to the win animation,
 * while an eaten red cell or a death from the level's dangers leads to OnCharacterDied. Delayed
 * sounds and expressions run as routines on this object, so StopAllRoutines cancels them all
 * together.
 */
#include "game/characters/CharacterController.h"

#include "engine/scene/Scenes.h"
#include "game/characters/SoftCharacters.h"
#include "game/level/CameraController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/WinAnimationController.h"
#include "game/sand/BaseEraser.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kBiteDelay = 0.2f;
constexpr float kBiteVolume = 0.7f;
constexpr float kAfterMealDelay = 0.5f;  // until the slurp or the laugh
constexpr int kLargestSizeOfFirstHoleLine = 11;
constexpr int kHoleSegments = 28;

}  // namespace

void CharacterController::Initialize() {
    // A red cell or microbe stands both in this list and in the list of its own kind, so a removal
    // has to go through all of them.
    _softCharacters = Scenes::FindAll<BaseSoftCharacter>();
    _redCells = Scenes::FindAll<RedCell>();
    _microbes = Scenes::FindAll<Microbe>();

    // Characters that left the screen or went up in smoke are already switched off and get
    // destroyed. Blackened ones leave the lists but stay visible in the level.
    const auto failAndDestroy = [this](BaseSoftCharacter& dead) { BaseSoftCharacterDiedAndFail(dead, true); };
    const auto failAndKeep = [this](BaseSoftCharacter& dead) { BaseSoftCharacterDiedAndFail(dead, false); };
    BaseSoftCharacter::EventScreenOut.Subscribe(this, failAndDestroy);
    BaseSoftCharacter::EventDieFromLazer.Subscribe(this, failAndDestroy);
    BaseSoftCharacter::EventDieFromBee.Subscribe(this, failAndKeep);
    BaseSoftCharacter::EventDieFromBlast.Subscribe(this, failAndKeep);

    const auto [down, up] = LevelControlManager::Get<CameraController>()->GetDownLevelOutTarget();
    for (const Ref<BaseSoftCharacter>& character : _softCharacters) {
        character->SetData(down, up);
        character->Initialize();
    }
}

void CharacterController::Activate() {
    _winAnimationController = LevelControlManager::Get<WinAnimationController>();
    _eraserController = LevelControlManager::Get<BaseEraser>();
    const SoundController& sounds = *GameManager::Get<SoundController>();
    _soundsGulp = {sounds.GetSound("Gulp_1"), sounds.GetSound("Gulp_2"), sounds.GetSound("Gulp_3")};
    _eatSound = sounds.GetSound("Eat");

    for (const Ref<BaseSoftCharacter>& character : _softCharacters) character->Activate();
    DealOutLookTargets();
}

void CharacterController::Deactivate() {
    BaseSoftCharacter::EventScreenOut.Unsubscribe(this);
    BaseSoftCharacter::EventDieFromLazer.Unsubscribe(this);
    BaseSoftCharacter::EventDieFromBee.Unsubscribe(this);
    BaseSoftCharacter::EventDieFromBlast.Unsubscribe(this);
}

void CharacterController::OnCharacterStartEating(BaseSoftCharacter& eater) {
    // Drops a slurp still waiting from the last meal, so that it does not break into this bite.
    // After a failure the routines are left alone, because the victor's laugh may be among them.
    if (!_isFailActivated) StopAllRoutines();
    Delay::Second(*this, kBiteDelay, [this, biter = Ref(&eater)] {
        // The eater may be destroyed or killed during the delay, hence the Ref and both tests.
        if (!biter || biter->IsDie()) return;
        _eatSound->SetPitch(OnSegment(minEated0ToPinch, maxEated0ToPinch, biter->CountEated()));
        _eatSound->SetVolume(kBiteVolume);
        _eatSound->Play();
        biter->LookForward();
    });
}

void CharacterController::OnCharacterEndEating(BaseSoftCharacter& eater, Ref<IEntity> absorbed, bool isMerge) {
    if (eater.IsDie()) return;
    PlayGulp(eater.CountEated());
    // A merge gets its gulp but neither wins nor fails the level, and the lists are not touched
    // here.
    if (isMerge) return;

    if (const Ref<Microbe> microbe = absorbed.As<Microbe>()) {
        OnMicrobeEaten(eater, *microbe);
    } else if (const Ref<RedCell> redCell = absorbed.As<RedCell>()) {
        // The failure stops all routines, so the laugh must be scheduled after it or it would be
        // cancelled at once.
        BaseSoftCharacterDiedAndFail(*redCell, true);
        Delay::Second(*this, kAfterMealDelay, [victor = Ref(&eater)] {
            if (victor) victor->ShowMadLaugh();
        });
    }
}

void CharacterController::CreateHoleForCharacter(const BaseSoftCharacter& character) {
    // The angles run from 0 to 360, a full circle around the centre of the ring. The eraser is
    // fetched in Activate, which must have run.
    _eraserController->CreateCircleSegmentHole(character.GetCenter(), GetHoleSize(character.CountEated()),
                                               kHoleSegments, 0, 360);
}

// OnLine does not clamp, so sizes past the end of a line go on along it. With points (1, 0.5) and
// (10, 1.4), size 5 would give 0.5 + 0.1 * 4 = 0.9.
float CharacterController::GetHoleSize(int countEated) const {
    if (countEated <= kLargestSizeOfFirstHoleLine) return OnLine(minEatedToHole_0, maxEatedToHole_10, countEated);
    return OnLine(minEatedToHole_11, maxEatedToHole_20, countEated);
}

void CharacterController::ShowAllSmiles(Ref<BaseSoftCharacter> excludeCharacter) {
    for (const Ref<BaseSoftCharacter>& character : _softCharacters) {
        // An empty excludeCharacter leaves nobody out, as empty entries have been skipped by then.
        if (character && !character->IsDie() && character != excludeCharacter) character->ShowBlush();
    }
}

void CharacterController::SetAllRedcellsSad() {
    for (const Ref<RedCell>& redCell : _redCells) {
        if (redCell && !redCell->IsDie()) redCell->ShowSadFace();
    }
}

void CharacterController::RemoveCharacterFromLists(BaseSoftCharacter& character, bool isDestroy) {
    const Ref<BaseSoftCharacter> removed = character;
    std::erase(_softCharacters, removed);
    std::erase(_redCells, removed);
    std::erase(_microbes, removed);
    if (isDestroy) character.GetObject().Destroy();
}

// Used for any character's death by a danger, a microbe's included, and for a red cell that was
// eaten. The dead one leaves the lists first, so SetAllRedcellsSad does not reach it.
void CharacterController::BaseSoftCharacterDiedAndFail(BaseSoftCharacter& character, bool isDestroy) {
    RemoveCharacterFromLists(character, isDestroy);
    SetAllRedcellsSad();
    // A black body left in the level may still fall off the screen, and that must not count as a
    // second failure.
    BaseSoftCharacter::EventScreenOut.Unsubscribe(this);
    _isFailActivated = true;
    StopAllRoutines();
    OnCharacterDied.Raise();
}

void CharacterController::OnMicrobeEaten(BaseSoftCharacter& eater, Microbe& microbe) {
    // Removed before the test below: with one microbe left, the list is now empty and the level is
    // won.
    RemoveCharacterFromLists(microbe, true);
    if (_microbes.empty()) return _winAnimationController->ShowWinAnimation(eater);

    // The bite made the eater look forward, so its gaze is sent back to its targets.
    eater.ContinueLookAtTargets();
    Delay::Second(*this, kAfterMealDelay, [this, diner = Ref(&eater)] {
        // The index runs through 0, 1 and 2, and only 1 is odd, so a slurp follows just one of the
        // three gulps.
        if (diner && !diner->IsDie() && _gulpIndex % 2 == 1) diner->ShowSlurp();
    });
}

void CharacterController::DealOutLookTargets() {
    // Besides the characters, only bees are worth a look.
    LookTargets microbesAndBees(_microbes.begin(), _microbes.end());
    for (const Ref<ITargetForLook>& target : Scenes::FindAll<ITargetForLook>()) {
        // FindAll returns the characters as well. Without this test the microbes would be listed
        // twice and red cells would look at each other.
        if (!target.As<BaseSoftCharacter>()) microbesAndBees.push_back(target);
    }
    for (const Ref<RedCell>& redCell : _redCells) redCell->LookAtTargets(microbesAndBees);
    for (const Ref<Microbe>& microbe : _microbes) microbe->LookAtTargets({_redCells.begin(), _redCells.end()});
}

void CharacterController::PlayGulp(int size) {
    AudioSource& gulp = *_soundsGulp[_gulpIndex];
    // OnSegment clamps, so a very big eater does not push the pitch past the end values.
    gulp.SetPitch(OnSegment(minEatedToPinch, maxEatedToPinch, size));
    gulp.Play();
    // Moves to the next sound and wraps around: 0, 1, 2, then 0 again.
    _gulpIndex = (_gulpIndex + 1) % _soundsGulp.size();
}

}  // namespace gobble::game
