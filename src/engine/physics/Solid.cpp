/*
 * Wraps one Bullet rigid body together with the shapes it is made of. Enter combines the pieces,
 * sets mass and material and adds the body to a world; it can be called again to rebuild the
 * solid. Driven solids are moved by GlideTo once a step and then by Glide in each substep, whereas
 * Place puts a solid somewhere without any velocity. The pieces keep their shapes alive for as
 * long as Bullet may use them.
 */
#include "engine/physics/Solid.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace gobble {
namespace {

constexpr int kDynamicGroup = 1;
constexpr int kDrivenGroup = 2;
/// A longer move in one step is a jump to another place, which must not fling what lies there.
constexpr float kLongestGlide = 2 * Physics::kMaxSpeed * Time::kPhysicsStep;

/// Gives a body without colliders its inertia.
btCollisionShape& StandInShape() {
    static btSphereShape sphere(0.5f);
    return sphere;
}

}  // namespace

Solid::Solid() : rigid(0, nullptr, &StandInShape()) {
    // Solid::Of finds its way back through this pointer, which is why a solid cannot be copied.
    rigid.setUserPointer(this);
    // Without this flag, entering a world would overwrite the body's own gravity with the world's.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Solid::~Solid() {
    Leave();
}

void Solid::Enter(btDynamicsWorld& world, std::vector<Piece> pieces, float mass) {
    // Bullet must let go of the body before its shape and mass change and the old pieces are
    // released.
    Leave();
    _pieces = std::move(pieces);
    btCollisionShape& shape = CombinePieces();
    TakeMaterial();

    const bool isDynamic = mass > 0;
    btVector3 inertia(0, 0, 0);
    // Skipped for a mass of 0, as a triangle surface can give no inertia.
    if (isDynamic) shape.calculateLocalInertia(mass, inertia);
    rigid.setCollisionShape(&shape);
    // Clears the kinematic flag that GlideTo may have set. It must come before setMassProps, which
    // marks a mass of 0 as static.
    rigid.setCollisionFlags(0);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    // Bullet leaves the bounds of a sleeping solid alone, so scenery that stays put costs little.
    rigid.forceActivationState(isDynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);

    // Driven solids meet only dynamic ones, while dynamic ones meet both. Two walls therefore
    // never form a pair.
    const int touches = isDynamic ? kDynamicGroup | kDrivenGroup : kDynamicGroup;
    _world = &world;
    _world->addRigidBody(&rigid, isDynamic ? kDynamicGroup : kDrivenGroup, _pieces.empty() ? 0 : touches);
}

void Solid::Leave() {
    // Forgets the world first, so leaving twice does no harm.
    if (_world) std::exchange(_world, nullptr)->removeRigidBody(&rigid);
}

void Solid::Place(const Pose& pose) {
    _from = _to = pose;
    rigid.setWorldTransform(ToBullet(pose));
    // Bullet derives a kinematic body's velocity from this older pose to the current one; making
    // them equal means that a jump gives none.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.updateInertiaTensor();
}

bool Solid::GlideTo(const Pose& pose) {
    // The last target becomes the new start. When both are equal the solid already stands there,
    // since the last Glide ended at fraction 1.
    _from = std::exchange(_to, pose);
    if (_from == _to) return false;

    // From its first move on, Bullet derives the solid's velocity from its poses and keeps its bounds up to date.
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    if (glm::distance(_from.position, _to.position) <= kLongestGlide) return true;
    Place(pose);
    return false;
}

void Solid::Glide(float stepFraction) {
    rigid.setWorldTransform(ToBullet(Blend(_from, _to, stepFraction)));
}

btCollisionShape& Solid::CombinePieces() {
    _compound.reset();
    if (_pieces.empty()) return StandInShape();
    // A lone shape at the default offset is used without a compound, and ColliderAt then ignores
    // the part index.
    if (_pieces.size() == 1 && _pieces.front().offset == Pose()) return _pieces.front().shape->Bullet();
    _compound = std::make_unique<btCompoundShape>();
    // Children are added in the order of _pieces, because ColliderAt uses the child's index to
    // find the piece.
    for (const Piece& piece : _pieces) _compound->addChildShape(ToBullet(piece.offset), &piece.shape->Bullet());
    return *_compound;
}

void Solid::TakeMaterial() {
    const PhysicsMaterial* chosen = _pieces.empty() ? nullptr : _pieces.front().collider->SurfaceMaterial().get();
    const PhysicsMaterial material = chosen ? *chosen : PhysicsMaterial();
    // The root makes the product a geometric mean: 0.9 against 0.4 gives 0.6. Negative friction
    // counts as 0, as its root would be NaN.
    rigid.setFriction(std::sqrt(std::max(material.friction, 0.0f)));  // Bullet multiplies the two sides' values
    rigid.setRestitution(material.bounciness);
}

}  // namespace gobble
