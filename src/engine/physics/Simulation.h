#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointSet.h"

namespace gobble {

class BodyState;
class Solid;

/// Steps the Bullet world. Components only note their changes; the world catches up at the start of each step, in the
/// order in which they were enabled. Private to the physics.
class Simulation {
public:
    static Simulation& Get();
    static bool IsInSubstep() { return _isInSubstep; }

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// A body has come, gone, or changed between dynamic and kinematic.
    void NoteBodiesChanged() { _haveBodiesChanged = true; }

    const std::vector<Ref<RigidBody>>& Bodies() const { return _bodies; }
    JointSet& Joints() { return _joints; }
    ColliderIndex& Index();

    void Step();
    /// Gives the transforms of the dynamic bodies their poses at that fraction of the last step.
    void ShowPoses(float stepFraction);
    /// Drops the Bullet world, whose history would change the results of the next level. What is left enters a new one.
    void Restart();

private:
    struct World;

    Simulation();
    ~Simulation();

    void SpreadBodyChanges();
    void CatchUp();
    void EnterStaleBodies();
    void RunSubsteps();

    static inline bool _isInSubstep = false;

    std::unique_ptr<World> _world;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    JointSet _joints;
    ColliderIndex _index{_colliders};
    ContactTracker _contacts;
    bool _haveBodiesChanged = false;

    // Valid within a step.
    std::vector<BodyState*> _dynamic;
    std::vector<Solid*> _gliding;
};

}  // namespace gobble
