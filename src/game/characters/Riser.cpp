/*
 * Grows a character as it eats, deriving points, collider radius, face scale, pupil reach, spring
 * force and hole from one size. Initialize and Rise both go through UpdateSize, which keeps these
 * in step.
 */
#include "game/characters/Riser.h"

#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/CharacterController.h"
#include "game/characters/SoftBody.h"
#include "game/level/LevelControlManager.h"

namespace gobble::game {
namespace {

/// A ring gains a point at every other size, once this is more than it was built with.
int PointsForSize(int size) {
    constexpr int kPointsAtSizeZero = 10;
    // Integer division: size 0 gives 10 points, sizes 1 and 2 give 11, size 3 gives 12.
    return kPointsAtSizeZero + (size + 1) / 2;
}

}  // namespace

void Riser::Initialize(BaseSoftCharacter& character, Transform& content, const RiserInterpolationData& ranges) {
    _myCharacter = character;
    _mySoftBody = character.SoftBody();
    _content = content;
    _ranges = ranges;
    _eyeLookSystem = GetComponentInChildren<EyeLookSystem>();
    _characterController = LevelControlManager::Get<CharacterController>();
    // Last, because it uses every reference set above.
    UpdateSize();
}

void Riser::Rise(RiserAbsorbData data) {
    // A meal adds at least 1, even when AddEat is zero or negative.
    _size += std::max(1, data.AddEat);
    UpdateSize();
    // Reported after the resize, so the body already has its new size.
    _characterController->OnCharacterEndEating(*_myCharacter, data.OtherCharacter, data.IsMerge);
}

void Riser::UpdateSize() {
    _mySoftBody->AddNewPoints(PointsForSize(_size) - _mySoftBody->PointsCount());
    _mySoftBody->SetCollidersRadius(GetColliderRadius());
    _baseContentScale = GetContentScale();
    _content->SetLocalScale(_baseContentScale);
    _eyeLookSystem->SetPupilRadius(OnLine(_ranges.MinSizeToPupil, _ranges.MaxSizeToPupil, _size));
    _mySoftBody->SetSpringForce(GetSpringForce());
    _characterController->CreateHoleForCharacter(*_myCharacter);
}

}  // namespace gobble::game
