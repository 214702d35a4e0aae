#include "engine/motion/Rotator.h"

#include "engine/physics/RigidBody.h"

namespace gobble {

// A body is turned with the physics, so that what it pushes does not depend on the frame rate.
void Rotator::OnPhysicsStep() {
    if (CarriesBody()) Turn();
}

void Rotator::OnFrame() {
    if (!CarriesBody()) Turn();
}

bool Rotator::CarriesBody() const {
    return static_cast<bool>(GetComponent<RigidBody>());
}

void Rotator::Turn() {
    const float seconds = Time::Delta(Time::IsInPhysicsStep() ? Clock::Game : _clock);
    Transform& transform = GetTransform();
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * AngleAxis(speed * seconds, axis)));
}

}  // namespace gobble
