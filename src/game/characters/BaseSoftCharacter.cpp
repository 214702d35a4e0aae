/*
 * Runs one blob's life: it wires up the soft body, skin, face and behaviours below it, turns
 * contacts into a death or a report, and keeps the flags that say whether it may act. Activate
 * uses what SetData and Initialize stored, so both must come before it. Contacts, laser hits and
 * blasts arrive through the OnSoftPoint methods. A death sets _isDie, picks an animation and
 * raises a static event that CharacterController listens to.
 */
#include "game/characters/BaseSoftCharacter.h"

#include "engine/core/Error.h"
#include "engine/physics/Contact.h"
#include "game/characters/ContentTransformer.h"
#include "game/characters/MeshUpdaters.h"
#include "game/hazards/Spikes.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {
namespace {

bool IsThorny(const SceneObject& object) {
    if (object.tag == "Thorn") return true;
    // Most contacts are with other points, and the search is slow.
    if (object.tag == SoftPoint::kTag) return false;
    // The component may sit on the touched object or above it, and it can be harmless, so finding
    // it is not enough.
    const Ref<Spikes> spikes = object.GetComponentInParent<Spikes>();
    return spikes && spikes->IsDeathlyForCharacters();
}

}  // namespace

void BaseSoftCharacter::SetData(Ref<Transform> minYDownCamera, Ref<Transform> maxYTarget) {
    _minYDownTarget = minYDownCamera;
    _maxYTarget = maxYTarget;
}

void BaseSoftCharacter::Initialize() {
    _softBody = GetComponentInChildren<game::SoftBody>();
    _softBody->Initialize(_riseableRanges.MinSizeAndRadius.y, _riseableRanges.MinSizeToSpring.y);
    _meshUpdater = GetComponentInChildren<IMeshUpdater>();
    _meshUpdater->Initialize();
    _meshUpdater->SetPoints(_softBody->SoftPoints());
    _characterAnimator = GetComponent<ICharacterAnimator>();
    _characterAnimator->Initialize();
}

// Until this has run, _eater, _merger and _rise are empty: PerformEat returns false, PerformMerge
// and PerformRise do nothing, and CountEated gives 0.
void BaseSoftCharacter::Activate() {
    _isActive = true;
    _eater = GetComponentInChildren<IEateble>();
    _eater->Initialize(*this);
    _rise = GetComponentInChildren<IRiseable>();
    _rise->Initialize(*this, *_content, _riseableRanges);
    _merger = GetComponentInChildren<IMergeable>();
    _merger->Initialize(*this);
    _farter = GetComponentInChildren<IFartable>();
    _farter->Initialize();
    _contentTransformer = GetComponentInChildren<ContentTransformer>();
    _contentTransformer->Initialize();
    _characterAnimator->ShowIdleAnim();

    LevelOutDetector& detector = *GetComponent<LevelOutDetector>();
    detector.OnLevelOut([this] { DieFromScreenOut(); });
    detector.Activate(_minYDownTarget, _maxYTarget, false);
}

// Clearing _isActive also makes IsReadyForAction false, so contacts start no new meal or merge
// with this character.
void BaseSoftCharacter::Deactivate() {
    _isActive = false;
    _softBody->Deactivate();
    _meshUpdater->Deactivate();
    _characterAnimator->Deactivate();
}

Vec3 BaseSoftCharacter::GetCenter() const {
    return _softBody->Position;
}

bool BaseSoftCharacter::PerformEat(IEntity& eatable, float startDelay, float moveDelay, RiserAbsorbData data) {
    return _eater && _eater->Eat(eatable, startDelay, moveDelay, data);
}

void BaseSoftCharacter::PerformMerge(IEntity& eatable, float startDelay, float moveDelay, RiserAbsorbData data) {
    if (_merger) _merger->Merge(eatable, startDelay, moveDelay, data);
}

void BaseSoftCharacter::PerformRise(RiserAbsorbData data) {
    if (_rise) _rise->Rise(data);
}

void BaseSoftCharacter::OnSoftPointCollisionEnter(SoftPoint& point, const Contact& collision) {
    // A blackened body stays in the level and can go on touching things; without this check a
    // further touch of a thorn would raise its death again.
    if (_isDie) return;
    const SceneObject& other = collision.OtherObject();
    if (other.tag == "Bee") {
        TurnBlack();
        EventDieFromBee.Raise(*this);
    } else if (IsThorny(other)) {
        DieFromThorn(point, collision);
    } else {
        StaticEventCollision.Raise(*this, point, collision);
    }
}

void BaseSoftCharacter::OnSoftPointHitLaser() {
    // Hits add up over the character's life and are never reset. With the default limit of 2, the
    // first hit gives 1 and does nothing, the second gives 2 and kills.
    if (++_hitLaserCount >= _fatalHitLazerCount) DieFromLazer();
}

void BaseSoftCharacter::OnSoftPointInBlastArea(Transform& /*bomb*/) {
    if (!_needDieFromBlast) return;
    TurnBlack();
    EventDieFromBlast.Raise(*this);
}

void BaseSoftCharacter::OnSoftPointStartBubbleRetract() {
    _softBody->CenteringTransform();
    _softBody->SetPhysicsEnable(false);
}

void BaseSoftCharacter::OnSoftPointEndBubbleRetract() {
    _softBody->SetPhysicsEnable(true);
}

void BaseSoftCharacter::OnValidate() const {
    const RiserInterpolationData& table = _riseableRanges;
    // The x of each pair is a size. Two equal sizes leave the line without a slope, and OnLine
    // would divide by zero.
    if (table.MinSizeAndRadius.x == table.MaxSizeAndRadius.x || table.MinSizeToScale.x == table.MaxSizeToScale.x ||
        table.MinSizeToPupil.x == table.MaxSizeToPupil.x || table.MinSizeToSpring.x == table.MaxSizeToSpring.x) {
        throw ArgumentError("the two sizes of each pair in riseableRanges must differ");
    }
    if (!_content) throw ArgumentError("a character needs its content");
}

// Together with the skin, and from the same blended poses, or the face would tremble on it.
void BaseSoftCharacter::OnLateFrame() {
    // _contentTransformer is found in Activate, so this check also keeps earlier frames from using
    // an empty reference.
    if (!_isActive) return;
    _softBody->CalculateCenter();
    _softBody->CalculateRotation();
    _contentTransformer->UpdateContent();
}

void BaseSoftCharacter::DieFromScreenOut() {
    _isDie = true;
    _isActive = false;
    _characterAnimator->ShowScreenOutDie();
    Deactivate();
    GetObject().SetActive(false);
    // Raised last, because the handler in CharacterController has this object destroyed.
    EventScreenOut.Raise(*this);
}

void BaseSoftCharacter::DieFromLazer() {
    _characterAnimator->ShowBrumeDie();
    _isDie = true;
    Deactivate();
    EventDieFromLazer.Raise(*this);
}

void BaseSoftCharacter::DieFromThorn(SoftPoint& point, const Contact& collision) {
    TurnBlack();
    // The joint ties the touched point to the thorn's body, so the black ring stays stuck where it
    // was hit.
    point.GetObject().AddComponent<FixedJoint>()->SetConnectedBody(collision.OtherBody());
    EventDieFromBee.Raise(*this);
}

// Leaves _isActive set, so OnLateFrame still keeps the face on a black ring that moves. Raising
// the event is up to the caller.
void BaseSoftCharacter::TurnBlack() {
    _isDie = true;
    _characterAnimator->ShowBlackDie();
}

}  // namespace gobble::game
