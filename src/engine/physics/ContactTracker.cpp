/*
 * Turns Bullet's contact points and the trigger overlaps into begin, enter, stay and exit calls.
 * Scan and ScanTriggers pass what they find to Note, which keeps one touch for each pair and step.
 * Report then calls the hooks, works out which touches have ended, and moves on to the next step.
 * It must therefore run once, after all the scans of a step.
 */
#include "engine/physics/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

namespace gobble {
namespace {

/// Bodies at rest hover about a distance of 0, and must not seem to part and meet again.
constexpr float kTouchingDistance = 0.005f;

// The smaller id goes first, so both orders give one key: ids 3 and 5 make 3 << 33 | 5 << 1 either
// way. The lowest bit keeps a trigger touch apart from a solid one.
uint64_t PairOf(const Contact& contact, bool isTrigger) {
    const uint64_t own = contact.own->State().Id();
    const uint64_t other = contact.other->State().Id();
    return std::min(own, other) << 33 | std::max(own, other) << 1 | (isTrigger ? 1 : 0);
}

bool IsLive(const Contact& contact) {
    return contact.own && contact.own->State().IsLive() && contact.other && contact.other->State().IsLive();
}

template <class Hook, class Argument>
void Tell(const Collider& collider, Hook hook, Argument& argument) {
    // Taken before the first hook runs, as that hook may change what the collider belongs to.
    const Ref<RigidBody> body = collider.State().Body();
    hook(collider.GetObject(), argument);
    if (body && &body->GetObject() != &collider.GetObject()) hook(body->GetObject(), argument);
}

void TellContact(const Contact& contact, void (*hook)(SceneObject&, const Contact&)) {
    const Contact mirrored{contact.other, contact.own, contact.point, -contact.normal};
    Tell(*contact.own, hook, contact);
    Tell(*contact.other, hook, mirrored);
}

void TellTrigger(const Contact& contact, void (*hook)(SceneObject&, Collider&)) {
    Tell(*contact.own, hook, *contact.other);
    Tell(*contact.other, hook, *contact.own);
}

}  // namespace

void ContactTracker::Scan(btDispatcher& dispatcher) {
    for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A push counts as a touch even across a gap: a point at 0.02 is skipped without an
            // impulse and noted with one.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
            Note({Solid::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                  Solid::Of(*manifold.getBody1()).ColliderAt(point.m_index1), FromBullet(point.getPositionWorldOnB()),
                  FromBullet(point.m_normalWorldOnB)},
                 false);
            break;  // a manifold holds the points of one pair of shapes
        }
    }
}

void ContactTracker::ScanTriggers(const std::vector<Ref<Collider>>& colliders, ColliderIndex& index) {
    for (const Ref<Collider>& trigger : colliders) {
        if (!trigger->IsTrigger()) continue;
        const ColliderState& state = trigger->State();
        // A copy, because Overlap may refresh this very collider and replace its list of shapes
        // during the loop.
        const Collider::Shapes shapes = state.Shapes();
        for (const auto& shape : shapes) {
            if (!shape) continue;
            for (const Ref<Collider>& other :
                 index.Overlap(shape->Bullet(), state.WorldPose(), LayerMask::Everything(), Triggers::Include)) {
                // Scenery does not set off scenery, nor a body its own triggers.
                if (other->State().Body() != state.Body()) Note({trigger, other}, true);
            }
        }
    }
}

void ContactTracker::Report() {
    // A hook may disable a collider, after which nothing more is said about it.
    for (const Touch& touch : _touches) {
        if (!IsLive(touch.contact)) continue;
        if (touch.isTrigger) {
            TellTrigger(touch.contact, touch.isNew ? ContactHooks::TriggerEnter : ContactHooks::TriggerStay);
        } else {
            TellContact(touch.contact, touch.isNew ? ContactHooks::ContactBegin : ContactHooks::ContactStay);
        }
    }
    for (const Touch& touch : _previous) {
        // Every touch of the previous step still has its entry here, since entries are erased only
        // in this loop. One that was not stamped with the current step has ended.
        if (_lastStepOf.at(touch.pair) == _step) continue;
        // Erased even when no exit is told, so that the pair counts as new if it meets again.
        _lastStepOf.erase(touch.pair);
        if (touch.isTrigger && IsLive(touch.contact)) TellTrigger(touch.contact, ContactHooks::TriggerExit);
    }
    std::swap(_previous, _touches);
    _touches.clear();
    ++_step;
}

void ContactTracker::Note(const Contact& contact, bool isTrigger) {
    const uint64_t pair = PairOf(contact, isTrigger);
    // In step 7 an unknown pair is stored and added as new. A second substep finds 7 and adds
    // nothing. In step 8 the exchange returns 7, so the pair is added again, this time as a stay.
    const auto [entry, isNew] = _lastStepOf.try_emplace(pair, _step);
    if (isNew || std::exchange(entry->second, _step) != _step) _touches.push_back({pair, contact, isTrigger, isNew});
}

}  // namespace gobble
