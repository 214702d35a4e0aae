#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"

class btCompoundShape;
class btDynamicsWorld;

namespace gobble {

/// One object of the Bullet world. A dynamic body is one solid with all its colliders' shapes; any other collider is
/// a solid for each of its shapes. Private to the physics.
class Solid {
public:
    /// A shape, where it sits on the solid, and whose it is.
    struct Piece {
        std::shared_ptr<Shape> shape;
        Pose offset;
        Ref<Collider> collider;
    };

    btRigidBody rigid;
    Ref<RigidBody> body;

    Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    static const Solid& Of(const btCollisionObject& object) {
        return *static_cast<const Solid*>(object.getUserPointer());
    }

    /// A mass of 0 makes a solid that only Place and GlideTo move. One without pieces touches nothing.
    void Enter(btDynamicsWorld& world, std::vector<Piece> pieces, float mass);
    void Leave();
    bool IsInWorld() const { return _world != nullptr; }
    bool HasShape(const std::shared_ptr<Shape>& shape) const { return _pieces.front().shape == shape; }

    /// The collider behind the part index of a contact point.
    const Ref<Collider>& ColliderAt(int partIndex) const { return _pieces[_compound ? partIndex : 0].collider; }

    void Place(const Pose& pose);
    /// Sets where the solid is to be at the end of this step. Returns whether Glide has anything to do.
    bool GlideTo(const Pose& pose);
    void Glide(float stepFraction);

private:
    btCollisionShape& CombinePieces();
    void TakeMaterial();

    btDynamicsWorld* _world = nullptr;
    std::vector<Piece> _pieces;
    std::unique_ptr<btCompoundShape> _compound;
    Pose _from;
    Pose _to;
};

}  // namespace gobble
