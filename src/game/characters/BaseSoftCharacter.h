#pragma once

#include "game/characters/Behaviours.h"
#include "game/characters/CharacterAnimator.h"

namespace gobble::game {

class ContentTransformer;
class SoftBody;

/// The side that a character is on.
enum class EntityType { RedCell, Microbe };
ENUM_NAMES(EntityType, RedCell, Microbe)

/// The root of a blob. It starts the blob's parts, decides what kills it, and reports its contacts and its death.
/// Its own transform stays where the level put it: the ring and the content move.
class BaseSoftCharacter : public Component, public IEntity, public ITargetForLook, public ILookingObject {
public:
    /// A living character has touched something harmless.
    static inline Event<BaseSoftCharacter&, SoftPoint&, const Contact&> StaticEventCollision;
    static inline Event<BaseSoftCharacter&> EventScreenOut;
    static inline Event<BaseSoftCharacter&> EventDieFromLazer;
    /// Also for thorns and spikes.
    static inline Event<BaseSoftCharacter&> EventDieFromBee;
    static inline Event<BaseSoftCharacter&> EventDieFromBlast;

    EntityType Type = EntityType::RedCell;
    int AddForMerge = 4;  // what a red cell that merges this one gains on top of this one's size

    /// The registry calls these three in this order.
    void SetData(Ref<Transform> minYDownCamera, Ref<Transform> maxYTarget);
    virtual void Initialize();
    virtual void Activate();
    void Deactivate() override;

    bool IsDie() const { return _isDie; }
    bool IsActive() const override { return _isActive; }
    bool IsEating() const { return _eater && _eater->IsActive(); }
    bool IsMerging() const { return _merger && _merger->IsActive(); }
    bool IsReadyForAction() const { return _isActive && !_isDie && !_isTakeovered && !IsEating() && !IsMerging(); }
    bool IsTakeovered() const override { return _isTakeovered; }
    void SetTakeovered() override { _isTakeovered = true; }
    /// Its size.
    int CountEated() const { return _rise ? _rise->Size() : 0; }
    float ScaleInMouth() const override { return _scaleInMouth; }

    const Ref<game::SoftBody>& SoftBody() const { return _softBody; }
    Transform& Content() const { return *_content; }
    Transform& transform() const override { return GetTransform(); }
    /// These two are the place of the face, the next two the centre of the ring.
    Vec3 Position() const override { return _content->Position(); }
    Vec3 CenterPoint() const override { return Position(); }
    Vec3 GetCenter() const;
    Vec3 LookPoint() const override { return GetCenter(); }

    bool PerformEat(IEntity& eatable, float startDelay, float moveDelay, RiserAbsorbData data);
    void PerformMerge(IEntity& eatable, float startDelay, float moveDelay, RiserAbsorbData data);
    void PerformRise(RiserAbsorbData data);

    void OnSoftPointCollisionEnter(SoftPoint& point, const Contact& collision);
    void OnSoftPointHitLaser();
    void OnSoftPointInBlastArea(Transform& bomb);
    void OnSoftPointStartBubbleRetract();
    void OnSoftPointEndBubbleRetract();

    void LookForward() { _characterAnimator->LookForward(); }
    void LookAtTargets(LookTargets targets) { _characterAnimator->LookAtTargets(std::move(targets)); }
    void ContinueLookAtTargets() { _characterAnimator->ContinueLookAtTargets(); }
    void ShowSadFace() { _characterAnimator->ShowSadAnim(); }
    void ShowBurp() { _characterAnimator->ShowBurp(); }
    void ShowSlurp() { _characterAnimator->ShowSlurp(); }
    void ShowBlush() { _characterAnimator->ShowBlush(); }
    void ShowHiccup() { _characterAnimator->ShowHiccup(); }
    void ShowGusto() { _characterAnimator->ShowGusto(); }
    void ShowMadLaugh() { _characterAnimator->ShowMadLaugh(); }
    void ShowOuch() { _characterAnimator->ShowOuch(); }
    void ShowFart() { _farter->Fart(); }

private:
    void OnValidate() const override;
    void OnLateFrame() override;

    void DieFromScreenOut();
    void DieFromLazer();
    void DieFromThorn(SoftPoint& point, const Contact& collision);
    void TurnBlack();

    Ref<Transform> _content;
    RiserInterpolationData _riseableRanges;
    float _scaleInMouth = 0.3f;
    bool _needDieFromBlast = false;
    int _fatalHitLazerCount = 2;

    Ref<game::SoftBody> _softBody;
    Ref<IFartable> _farter;
    Ref<IEateble> _eater;
    Ref<IRiseable> _rise;
    Ref<IMergeable> _merger;
    Ref<Transform> _minYDownTarget;
    Ref<Transform> _maxYTarget;
    Ref<IMeshUpdater> _meshUpdater;
    Ref<ICharacterAnimator> _characterAnimator;
    Ref<ContentTransformer> _contentTransformer;
    int _hitLaserCount = 0;
    bool _isDie = false;
    bool _isActive = false;
    bool _isTakeovered = false;

    SCENE_FIELDS(BaseSoftCharacter, Type, AddForMerge, _content, _riseableRanges, _scaleInMouth, _needDieFromBlast,
                 _fatalHitLazerCount)
};

}  // namespace gobble::game
