#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

namespace gobble {

/// What the simulation keeps for a collider: its shapes, and the body that it belongs to. Private to the physics.
class ColliderState {
public:
    explicit ColliderState(Collider& collider) : _collider(collider) {}

    void Enable();
    void Disable();
    bool IsLive() const { return _id != 0; }
    /// Greater for a collider that was enabled later.
    uint32_t Id() const { return _id; }

    void MarkReshaped() { _needsShapes = _needsRefresh = true; }
    void MarkBodiesChanged() { _needsRefresh = true; }
    /// Catches up with the transform and the bodies above it. Leaves the Bullet world alone.
    void Refresh();

    // These hold as of the last Refresh.
    const Ref<RigidBody>& Body() const { return _body; }
    /// The dynamic body of whose solid this is a piece, if any.
    const Ref<RigidBody>& Carrier() const { return _carrier; }
    const Collider::Shapes& Shapes() const { return _shapes; }

    Pose WorldPose() const;
    void AppendPieces(std::vector<Solid::Piece>& pieces) const;

    /// Brings the solids of a collider without a carrier up to date, and lists those that move in this step.
    void UpdateFixtures(btDynamicsWorld& world, std::vector<Solid*>& gliding);
    void DropFixtures();

private:
    void MarkCarrierStale() const;
    Pose OffsetFrom(const Transform& ancestor) const;

    Collider& _collider;
    uint32_t _id = 0;
    Collider::Shapes _shapes;
    Vec3 _scale;
    bool _isConvex = false;
    Ref<RigidBody> _body;
    Ref<RigidBody> _carrier;
    Pose _offset;                                   // from the carrier
    std::vector<std::unique_ptr<Solid>> _fixtures;  // one place for each shape

    uint32_t _version = 0;
    bool _needsRefresh = true;
    bool _needsShapes = true;
    bool _needsFixtures = true;
};

}  // namespace gobble
