/*
 * Hands what happens to one point of a ring over to the character that owns the ring. Initialize
 * looks up the body and the character once; afterwards laser, bomb, bubble and contact calls go
 * through those two references, with no further search.
 */
#include "game/characters/CharacterSoftPoint.h"

#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/SoftBody.h"

namespace gobble::game {

void CharacterSoftPoint::Initialize(Vec3 position, Transform& parent, float colliderRadius,
                                    Asset<PhysicsMaterial> physicMaterial, float mass) {
    SoftPoint::Initialize(position, parent, colliderRadius, std::move(physicMaterial), mass);
    _mySoftBody = GetComponentInParent<SoftBody>();
    // Later points ask the first: while a bubble draws the ring in, the character is not above it.
    const CharacterSoftPoint& first = *parent.GetComponentInChildren<CharacterSoftPoint>(Search::IncludeInactive);
    // The first point searches upward and the later ones copy its result, so the first must be
    // initialised before them.
    _mySoftCharacter = &first == this ? GetComponentInParent<BaseSoftCharacter>() : first._mySoftCharacter;
}

void CharacterSoftPoint::HitLaser() {
    _mySoftCharacter->OnSoftPointHitLaser();
}

void CharacterSoftPoint::ActionInBombBlastArea(Transform& bomb) {
    _mySoftCharacter->OnSoftPointInBlastArea(bomb);
}

Transform& CharacterSoftPoint::BubbleTransform() const {
    return _mySoftBody->GetTransform();
}

void CharacterSoftPoint::StartEnterBubble() {
    _mySoftCharacter->OnSoftPointStartBubbleRetract();
}

void CharacterSoftPoint::EndEnterBubble() {
    // With no character this does nothing, whereas the other forwards need one.
    if (_mySoftCharacter) _mySoftCharacter->OnSoftPointEndBubbleRetract();
}

void CharacterSoftPoint::OnContactBegin(const Contact& contact) {
    // Contacts of an inactive point are dropped.
    if (IsActive) _mySoftCharacter->OnSoftPointCollisionEnter(*this, contact);
}

}  // namespace gobble::game
