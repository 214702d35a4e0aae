/*
 * Owns the Bullet world and runs it in step with the components. Bodies and colliders enlist in
 * the order in which they are enabled, and their changes are only marked until the next step or
 * query needs them. A step first brings the world up to date, then runs the substeps while
 * gathering contacts, writes the resulting poses to the transforms, and finally scans triggers and
 * reports. The world is made by the first step that has a body, and again after a restart.
 */
#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/ColliderState.h"

namespace gobble {
namespace {

/// Keeps joined bodies from bumping into each other.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // A filter callback replaces Bullet's own test of groups and masks, so that test has to be
        // made here.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
        if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
        const Ref<RigidBody>& first = Solid::Of(*static_cast<btCollisionObject*>(a->m_clientObject)).body;
        const Ref<RigidBody>& second = Solid::Of(*static_cast<btCollisionObject*>(b->m_clientObject)).body;
        // A solid without a body is never joined. Only the first body's list is searched, and
        // Bullet may pass the pair either way round, so both lists must name the joint's other
        // body.
        return !first || std::ranges::count(first->State().joined, second) == 0;
    }
};

// Bullet would multiply the two values, so that a ball of 0.8 on a floor of 0 would not bounce;
// this gives 0.8.
btScalar GreaterBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

}  // namespace

/// Bullet's world and the parts it is made of.
struct Simulation::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, and so destroyed first, because it points to the parts above.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    World() {
        // This is a global of Bullet's and holds for every world in the process.
        gCalculateCombinedRestitutionCallback = GreaterBounciness;
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        dynamics.setForceUpdateAllAabbs(false);  // scenery that has never moved keeps its bounds
    }
};

Simulation::Simulation() = default;

Simulation::~Simulation() = default;

Simulation& Simulation::Get() {
    static auto& simulation = *new Simulation;  // outlives every component, however the process ends
    return simulation;
}

void Simulation::Add(RigidBody& body) {
    _bodies.emplace_back(body);
    NoteBodiesChanged();
}

void Simulation::Remove(RigidBody& body) {
    // Joints let go before the solid leaves, since a Bullet constraint points to the bodies it
    // joins.
    _joints.Release(body);
    body.State().solid.Leave();
    std::erase(_bodies, &body);
    NoteBodiesChanged();
}

void Simulation::Add(Collider& collider) {
    _colliders.emplace_back(collider);
    _index.MarkStale();
}

void Simulation::Remove(const Collider& collider) {
    std::erase(_colliders, &collider);
    _index.MarkStale();
}

ColliderIndex& Simulation::Index() {
    // Lets a query between steps see which bodies have come, gone or changed kind.
    SpreadBodyChanges();
    return _index;
}

void Simulation::Step() {
    // Without bodies there is no catching up, and no triggers are scanned or contacts reported.
    if (_bodies.empty()) return;
    CatchUp();
    RunSubsteps();
    // Also marks the index stale, so the trigger scan below works with the poses at the end of the
    // step.
    ShowPoses(1);
    _contacts.ScanTriggers(_colliders, _index);
    _contacts.Report();
}

void Simulation::ShowPoses(float stepFraction) {
    _dynamic.clear();
    for (const Ref<RigidBody>& body : _bodies) {
        if (!body->IsKinematic()) _dynamic.push_back(&body->State());
    }
    // Every transform is read before any is written. Showing a parent moves the bodies below it,
    // which would otherwise look like a move made by game code.
    for (BodyState* body : _dynamic) body->ReadTransform();
    for (BodyState* body : _dynamic) body->Show(stepFraction);

    // A body below another is dragged along when that one is placed after it, and is then put back.
    for (bool isSettled = false; !std::exchange(isSettled, true);) {
        // Passes repeat until one finds all transforms untouched, as putting one body back can
        // drag another below it.
        for (BodyState* body : _dynamic) {
            if (body->IsTransformUntouched()) continue;
            body->Show(stepFraction);
            isSettled = false;
        }
    }
    _index.MarkStale();
}

void Simulation::Restart() {
    // Fixtures, joints and solids must all leave while the world still exists. The bodies are
    // marked stale so that the next CatchUp enters them into a new one.
    for (const Ref<Collider>& collider : _colliders) collider->State().DropFixtures();
    for (const Ref<RigidBody>& body : _bodies) {
        _joints.Release(*body);
        body->State().solid.Leave();
        body->State().isStale = true;
    }
    _world.reset();
}

void Simulation::SpreadBodyChanges() {
    if (!std::exchange(_haveBodiesChanged, false)) return;
    for (const Ref<Collider>& collider : _colliders) collider->State().MarkBodiesChanged();
    _joints.NoteBodiesChanged();
    _index.MarkStale();
}

void Simulation::CatchUp() {
    if (!_world) _world = std::make_unique<World>();
    SpreadBodyChanges();
    // Moves made by game code are taken in first, before anything is built or entered.
    for (const Ref<RigidBody>& body : _bodies) {
        if (!body->IsKinematic()) body->State().ReadTransform();
    }
    for (const Ref<Collider>& collider : _colliders) collider->State().Refresh();
    _joints.Update(_world->dynamics, _bodies);
    EnterStaleBodies();

    // Emptied before UpdateFixtures, which is handed _gliding to fill; kinematic bodies that have
    // moved join it further down.
    _gliding.clear();
    _dynamic.clear();
    for (const Ref<Collider>& collider : _colliders) collider->State().UpdateFixtures(_world->dynamics, _gliding);
    for (const Ref<RigidBody>& body : _bodies) {
        BodyState& state = body->State();
        if (state.IsDynamic()) {
            _dynamic.push_back(&state);
        } else if (state.solid.GlideTo(Pose::Of(body->GetTransform()))) {
            _gliding.push_back(&state.solid);
        }
    }
}

void Simulation::EnterStaleBodies() {
    for (const Ref<RigidBody>& body : _bodies) {
        if (!body->State().isStale) continue;
        std::vector<Solid::Piece> pieces;
        // Pieces follow the order in which colliders were enabled. The first one decides the
        // material of the whole solid.
        for (const Ref<Collider>& collider : _colliders) {
            if (collider->State().Carrier() == body) collider->State().AppendPieces(pieces);
        }
        body->State().Enter(_world->dynamics, std::move(pieces));
    }
}

void Simulation::RunSubsteps() {
    for (BodyState* body : _dynamic) body->BeginStep();
    // From here on AddForce and AddTorque go straight to Bullet. An exception escaping the loop
    // would leave this set and skip EndStep.
    _isInSubstep = true;
    for (int substep = 1; substep <= Physics::kSubsteps; ++substep) {
        for (BodyState* body : _dynamic) body->BeginSubstep();
        _joints.ApplySprings();
        Guarded([] { Physics::OnSubstep.Raise(); });
        // Moved before Bullet steps, in equal parts: with 4 substeps the fractions are 0.25, 0.5,
        // 0.75 and 1.
        for (Solid* solid : _gliding) solid->Glide(static_cast<float>(substep) / Physics::kSubsteps);
        // With 0 as its limit of inner steps, Bullet advances by exactly this time in one go,
        // without keeping a remainder.
        _world->dynamics.stepSimulation(Physics::kSubstep, 0);
        // Scanned after each substep, so that a touch shorter than the step is noticed; Step
        // reports once at the end.
        _contacts.Scan(_world->dispatcher);
    }
    _isInSubstep = false;
    for (BodyState* body : _dynamic) body->EndStep();
}

}  // namespace gobble
