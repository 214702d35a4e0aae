#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Joint.h"

class btDynamicsWorld;

namespace gobble {

/// The enabled joints, and the Bullet constraints behind the fixed ones. Private to the physics.
class JointSet {
public:
    JointSet();
    ~JointSet();

    void Add(Joint& joint);
    void Remove(const Joint& joint);
    void NoteChanged(const Joint& joint);
    void NoteBodiesChanged() { _isStale = true; }
    /// Takes the constraints that involve the body out of the world, which must happen before the body goes.
    void Release(const RigidBody& body);

    /// Before a step: settles which joints hold, and tells the bodies whom they no longer bump into.
    void Update(btDynamicsWorld& world, const std::vector<Ref<RigidBody>>& bodies);
    void ApplySprings() const;

private:
    class Weld;

    struct Entry {
        Ref<Joint> joint;
        std::unique_ptr<Weld> weld;
    };

    void UpdateJoined(const std::vector<Ref<RigidBody>>& bodies) const;

    std::vector<Entry> _entries;
    std::vector<Ref<SpringJoint>> _holdingSprings;
    bool _isStale = false;
};

}  // namespace gobble
