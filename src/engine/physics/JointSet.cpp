/*
 * Holds the enabled joints and brings them into effect before a step. Changes only mark the set
 * stale or drop a weld, and the next Update makes missing welds, lists the springs that hold and
 * rebuilds each body's list of partners. ApplySprings uses the springs from the latest Update.
 */
#include "engine/physics/JointSet.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/BodyState.h"

namespace gobble {

/// A fixed constraint, which is in the world for as long as it exists.
class JointSet::Weld {
public:
    // The joint sits at the own body's origin, expressed in both frames, so it starts without
    // strain. Unrotated bodies at x = 5 and x = 2 give an offset of 3 in the other's frame.
    Weld(btDynamicsWorld& world, btRigidBody& own, btRigidBody& other)
        : _world(world),
          _constraint(own, other, btTransform::getIdentity(),
                      other.getWorldTransform().inverseTimes(own.getWorldTransform())) {
        _world.addConstraint(&_constraint);
    }
    // The world holds the address of the constraint, so a weld must not be copied.
    Weld(const Weld&) = delete;
    Weld& operator=(const Weld&) = delete;
    ~Weld() { _world.removeConstraint(&_constraint); }

private:
    btDynamicsWorld& _world;
    btFixedConstraint _constraint;
};

JointSet::JointSet() = default;

JointSet::~JointSet() = default;

void JointSet::Add(Joint& joint) {
    _entries.push_back({joint});
    _isStale = true;
}

void JointSet::Remove(const Joint& joint) {
    // Erasing the entry destroys its weld, which takes the constraint out of the world.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.joint == &joint; });
    _isStale = true;
}

void JointSet::NoteChanged(const Joint& joint) {
    for (Entry& entry : _entries) {
        // The weld is not changed in place. Update makes a new one from the poses at that time.
        if (entry.joint == &joint) entry.weld.reset();
    }
    _isStale = true;
}

void JointSet::Release(const RigidBody& body) {
    for (Entry& entry : _entries) {
        if (entry.weld && (entry.joint->Body() == &body || entry.joint->ConnectedBody() == &body)) entry.weld.reset();
    }
    _isStale = true;
}

void JointSet::Update(btDynamicsWorld& world, const std::vector<Ref<RigidBody>>& bodies) {
    if (!std::exchange(_isStale, false)) return;
    _holdingSprings.clear();
    for (auto& [joint, weld] : _entries) {
        if (!joint->IsHolding()) continue;
        if (const Ref<SpringJoint> spring = joint.As<SpringJoint>()) {
            _holdingSprings.push_back(spring);
            continue;
        }
        BodyState& own = joint->Body()->State();
        BodyState* other = joint->IsTiedToWorld() ? nullptr : &joint->ConnectedBody()->State();
        // A weld needs at least one dynamic body. Between two others it is dropped, and made anew
        // once one of them becomes dynamic.
        if (!own.IsDynamic() && !(other && other->IsDynamic())) {
            // An existing weld is otherwise left alone, since making it again would fix whatever
            // drift the bodies have at that moment.
            weld.reset();
        } else if (!weld) {
            btRigidBody& anchor = other ? other->solid.rigid : btTypedConstraint::getFixedBody();
            weld = std::make_unique<Weld>(world, own.solid.rigid, anchor);
        }
    }
    UpdateJoined(bodies);
}

void JointSet::ApplySprings() const {
    for (const Ref<SpringJoint>& spring : _holdingSprings) spring->ApplyForces();
}

void JointSet::UpdateJoined(const std::vector<Ref<RigidBody>>& bodies) const {
    std::vector<std::vector<Ref<RigidBody>>> before;
    before.reserve(bodies.size());
    // Empties the lists but keeps the old ones, at the same index as their body, for the
    // comparison at the end.
    for (const Ref<RigidBody>& body : bodies) before.push_back(std::exchange(body->State().joined, {}));

    for (const Entry& entry : _entries) {
        const Joint& joint = *entry.joint;
        // IsHolding comes first, as it makes sure that both bodies are there before their states
        // are used.
        if (!joint.IsHolding() || joint.IsTiedToWorld() || joint.CollidesConnected()) continue;
        joint.Body()->State().joined.push_back(joint.ConnectedBody());
        joint.ConnectedBody()->State().joined.push_back(joint.Body());
    }

    // Bullet asks about a pair only when it first sees it, so a body whose partners have changed enters anew.
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->State().isStale |= bodies[i]->State().joined != before[i];
}

}  // namespace gobble
