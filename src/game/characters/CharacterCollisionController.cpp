/*
 * Turns a touch between two characters into a meal or a merge. It listens to the static collision
 * event that the characters raise, drops contacts that are not between two free characters, ranks
 * the pair by size, and tells the bigger one to absorb the smaller. The winner's own behaviours do
 * the rest. AnalyzeCollision can also be called directly, without soft points.
 */
#include "game/characters/CharacterCollisionController.h"

#include "engine/physics/Contact.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/SoftPoint.h"

namespace gobble::game {
namespace {

constexpr float kStartDelay = 0.15f;  // seconds from the touch until the winner takes the loser
// Seconds the winner then needs to take the loser in; with the start delay that makes 0.6 in all.
constexpr float kMoveSeconds = 0.45f;

}  // namespace

void CharacterCollisionController::Initialize() {
    BaseSoftCharacter::StaticEventCollision.Subscribe(this, &CharacterCollisionController::OnStaticEventCollisionEnter);
}

void CharacterCollisionController::Deactivate() {
    // The event is static and belongs to no single character, so the subscription has to be taken
    // back here.
    BaseSoftCharacter::StaticEventCollision.Unsubscribe(this);
}

CharacterCollisionEffect CharacterCollisionController::AnalyzeCollision(BaseSoftCharacter& firstEntity,
                                                                        BaseSoftCharacter& secondEntity,
                                                                        Ref<SoftPoint> firstPoint,
                                                                        Ref<SoftPoint> secondPoint) {
    const auto [bigger, smaller] =
        GetBiggerAndSmaller(firstEntity, secondEntity, firstEntity.CountEated(), secondEntity.CountEated());
    // Ranking holds references to the two arguments, so comparing addresses tells which one won.
    const bool isFirstBigger = &bigger == &firstEntity;
    // Filled in from the winner's side, so the points change places when the second character is
    // the bigger. AddEat starts as the loser's size.
    RiserAbsorbData data{.MySoftPoint = isFirstBigger ? firstPoint : secondPoint,
                         .OtherCharacter = smaller,
                         .OtherSoftPoint = isFirstBigger ? secondPoint : firstPoint,
                         .AddEat = smaller.CountEated()};

    if (bigger.Type != smaller.Type) {
        // An eater that is busy or not yet activated refuses, and nothing has changed by then.
        if (!bigger.PerformEat(smaller, kStartDelay, kMoveSeconds, data)) return CharacterCollisionEffect::None;
        return isFirstBigger ? CharacterCollisionEffect::FirstIsEater : CharacterCollisionEffect::SecondIsEater;
    }
    // Microbes never merge, whatever their sizes.
    if (bigger.Type == EntityType::Microbe) return CharacterCollisionEffect::None;

    // A merge gains more than a meal: a red cell of size 3 with the default AddForMerge of 4 adds
    // 7.
    data.AddEat += smaller.AddForMerge;
    data.IsMerge = true;
    bigger.PerformMerge(smaller, kStartDelay, kMoveSeconds, data);
    return CharacterCollisionEffect::Merge;
}

CharacterCollisionController::Ranking CharacterCollisionController::GetBiggerAndSmaller(BaseSoftCharacter& firstEntity,
                                                                                        BaseSoftCharacter& secondEntity,
                                                                                        int firstCountEated,
                                                                                        int secondCountEated) {
    // On a tie between a microbe and a red cell the red cell wins in either order: a first microbe
    // loses its place, a first red cell keeps it.
    const bool isFirstBigger = firstCountEated == secondCountEated ? firstEntity.Type != EntityType::Microbe
                                                                   : firstCountEated > secondCountEated;
    return isFirstBigger ? Ranking{firstEntity, secondEntity} : Ranking{secondEntity, firstEntity};
}

// Both points report a contact. The first report makes the two characters busy, so the second comes to nothing.
void CharacterCollisionController::OnStaticEventCollisionEnter(BaseSoftCharacter& firstEntity,
                                                               SoftPoint& firstSoftPoint, const Contact& collision) {
    const SceneObject& other = collision.OtherObject();
    if (!firstEntity.IsReadyForAction() || other.tag != SoftPoint::kTag) return;
    // Points of the character's own ring touch each other too, and they lie inside its transform.
    if (other.GetTransform().IsInside(firstEntity.GetTransform())) return;
    const Ref<BaseSoftCharacter> secondEntity = other.GetComponentInParent<BaseSoftCharacter>();
    // Both must be free: a character that is dead, taken over, eating or merging can be neither
    // winner nor loser.
    if (!secondEntity || !secondEntity->IsReadyForAction()) return;
    AnalyzeCollision(firstEntity, *secondEntity, firstSoftPoint, other.GetComponent<SoftPoint>());
}

}  // namespace gobble::game
