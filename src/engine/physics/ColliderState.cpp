/*
 * Keeps a collider's shapes, body and solids in step with the scene. Setters only raise flags, and
 * Refresh then settles body, shapes and carrier in that order, since each depends on the one
 * before. A collider carried by a dynamic body hands its shapes over through AppendPieces, while
 * one that is neither carried nor a trigger gets solids of its own in UpdateFixtures, which relies
 * on a preceding Refresh.
 */
#include "engine/physics/ColliderState.h"

#include "engine/physics/BodyState.h"

namespace gobble {

void ColliderState::Enable() {
    static uint32_t lastId = 0;
    // Counting starts at 1, as 0 means not live. Enabling again gives a new id, so the collider
    // does not pass for its earlier self in a contact pair.
    _id = ++lastId;
    _needsRefresh = true;
}

void ColliderState::Disable() {
    _id = 0;
    // Must come before the carrier is cleared, or the body would keep the piece.
    MarkCarrierStale();
    _carrier = nullptr;
    DropFixtures();
}

void ColliderState::Refresh() {
    const Transform& transform = _collider.GetTransform();
    if (!_needsRefresh && _version == transform.Version()) return;
    _version = transform.Version();
    _needsFixtures = true;

    const bool isOnItsBody = !_needsRefresh && _body && &_body->GetTransform() == &transform;
    const Ref<RigidBody> body = isOnItsBody ? _body : _collider.Body();
    // Each fixture was given its body when it was made, so a change of body needs new ones.
    if (std::exchange(_body, body) != body) DropFixtures();
    _needsRefresh = false;

    const bool isCarried = body && !body->IsKinematic() && !_collider.IsTrigger();
    const bool isConvex = isCarried || _collider.IsTrigger();
    const bool isReshaped = _needsShapes || _scale != transform.WorldScale() || _isConvex != isConvex;
    if (isReshaped) {
        _needsShapes = false;
        _scale = transform.WorldScale();
        _isConvex = isConvex;
        _shapes = _collider.BuildShapes(_scale, _isConvex);
    }

    const Ref<RigidBody> carrier = isCarried ? body : nullptr;
    const Pose offset = isCarried ? OffsetFrom(body->GetTransform()) : Pose();
    if (isReshaped || _carrier != carrier || _offset != offset) {
        // Called on both sides of the change: when a collider goes from body A to body B, A must
        // lose the piece and B must gain it.
        MarkCarrierStale();
        _carrier = carrier;
        _offset = offset;
        MarkCarrierStale();
    }
}

Pose ColliderState::WorldPose() const {
    const Transform& transform = _collider.GetTransform();
    return {transform.TransformPoint(_collider.Center()), transform.Rotation()};
}

void ColliderState::AppendPieces(std::vector<Solid::Piece>& pieces) const {
    for (const auto& shape : _shapes) {
        if (shape) pieces.push_back({shape, _offset, _collider});
    }
}

void ColliderState::UpdateFixtures(btDynamicsWorld& world, std::vector<Solid*>& gliding) {
    if (!std::exchange(_needsFixtures, false)) return;
    if (_carrier || _collider.IsTrigger()) return _fixtures.clear();

    const Pose pose = WorldPose();
    _fixtures.resize(_shapes.size());
    for (size_t i = 0; i < _shapes.size(); ++i) {
        std::unique_ptr<Solid>& fixture = _fixtures[i];
        if (!_shapes[i]) {
            fixture.reset();
        } else if (!fixture || !fixture->HasShape(_shapes[i])) {
            fixture = std::make_unique<Solid>();
            fixture->body = _body;
            fixture->Place(pose);
            fixture->Enter(world, {{_shapes[i], Pose(), _collider}}, 0);
        } else if (fixture->GlideTo(pose)) {
            gliding.push_back(fixture.get());
        }
    }
}

void ColliderState::DropFixtures() {
    _fixtures.clear();
    _needsFixtures = true;
}

void ColliderState::MarkCarrierStale() const {
    if (_carrier) _carrier->State().isStale = true;
}

// The ancestor must be the collider's own transform or above it, or the walk runs off the top. A
// centre of (0, 1, 0) on a child at (1, 0, 0) with scale 2 becomes (1, 2, 0), and an ancestor
// scale of 3 makes that (3, 6, 0).
Pose ColliderState::OffsetFrom(const Transform& ancestor) const {
    // From the local poses, so that it comes out the same to the last bit wherever the body has moved.
    Pose offset{_collider.Center(), Quat()};
    for (const Transform* link = &_collider.GetTransform(); link != &ancestor; link = link->Parent().Get()) {
        offset.position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * offset.position);
        offset.rotation = link->LocalRotation() * offset.rotation;
    }
    offset.position *= ancestor.WorldScale();
    return offset;
}

}  // namespace gobble
