/*
 * Copies the soft body's place, turn and squash onto the face. Initialize must come first, as it
 * finds the parts and records the face's depth, which UpdateContent then keeps.
 */
#include "game/characters/ContentTransformer.h"

#include "game/characters/Behaviours.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/SoftBody.h"

namespace gobble::game {
namespace {

constexpr float kSmallestSquash = 0.0001f;

/// Spreads a squash along the world's axes over those of a turned face, keeping the sum of the two factors.
Vec2 TurnedSquash(Vec2 squash, float degrees) {
    // Absolute values keep both factors from turning negative at any angle. A squash of (1.2, 0.8)
    // becomes (0.8, 1.2) at 90 degrees and (1, 1) at 45.
    const float cosine = std::abs(std::cos(degrees * kDegToRad));
    const float sine = std::abs(std::sin(degrees * kDegToRad));
    const Vec2 turned(squash.x * cosine + squash.y * sine, squash.x * sine + squash.y * cosine);
    const float sum = turned.x + turned.y;
    // A sum near zero is not divided by.
    return sum > kSmallestSquash ? turned * ((squash.x + squash.y) / sum) : turned;
}

}  // namespace

void ContentTransformer::Initialize() {
    _softBody = GetComponentInChildren<SoftBody>();
    _content = GetComponentInChildren<CharacterContent>()->GetTransform();
    _rise = GetComponentInChildren<IRiseable>();
    _contentZPosition = _content->Position().z;
}

void ContentTransformer::UpdateContent() {
    const Vec2 squash = TurnedSquash(_softBody->GetScaleFactor(), _softBody->Rotation);
    _content->SetPosition({Vec2(_softBody->Position), _contentZPosition});
    _content->SetLocalScale({squash * _rise->BaseContentScale(), 1});
    _content->SetRotation(AngleAxis(_softBody->Rotation, kForward));
}

}  // namespace gobble::game
