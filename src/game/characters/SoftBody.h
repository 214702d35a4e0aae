#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/characters/RingShape.h"
#include "game/characters/SoftPoint.h"

namespace gobble::game {

/// The points of a ring, counter-clockwise.
using SoftPointList = std::vector<Ref<SoftPoint>>;

/// A closed ring of sprung spheres that squashes, wobbles and comes back to round.
class SoftBody final : public Component {
public:
    bool isActive = false;
    Vec3 Position;       // the centre
    float Rotation = 0;  // how far the ring has turned since it was built, in (-180, 180]

    /// Builds the ring around this object.
    void Initialize(float colliderRadius, float spring);
    /// Hides the points for good.
    void Deactivate();

    /// Whoever keeps the list sees the points that are added later.
    std::shared_ptr<const SoftPointList> SoftPoints() const { return _softPoints; }
    int PointsCount() const { return static_cast<int>(_softPoints->size()); }

    /// Inserts points between the last and the first.
    void AddNewPoints(int newPointsCount);
    void SetSpringForce(float force);
    /// Widens the spheres over the next frames. They never shrink.
    void SetCollidersRadius(float radius);
    void SetPhysicsEnable(bool isEnabled);
    /// Moves this object on to the centre and leaves the points where they are.
    void CenteringTransform();

    /// The ring's width and height, relative to their mean.
    Vec3 GetScaleFactor();

    void CalculateCenter();
    void CalculateRotation();
    void CalculateUpDownLeftRightSoftPoint();
    void FixPointToBody(SoftPoint& point);

private:
    void OnValidate() const override;
    void OnPhysicsStep() override;

    SoftPoint& AddPoint(std::string name, Vec3 position, float mass);
    void LinkFrom(int firstIndex);
    void ApplyPhysicsEnable(SoftPoint& point) const;
    float AngleOfFirstPoint() const;
    Routine GrowSpheres(float radius);
    void KeepRound();

    std::string _softPointClassName = "CharacterSoftPoint";
    int _pointsCount = 12;
    Asset<PhysicsMaterial> _physicMaterial;
    float _damper = 5.0f;
    float _pointsMass = 0.5f;
    int _kinematicPointIndex = -1;
    int _fixPointIndex = -1;
    Ref<RigidBody> _fixToBody;

    float _colliderRadius = 0.2f;
    float _initialAngle = 0;  // radians
    Ref<SoftPoint> _up;
    Ref<SoftPoint> _down;
    Ref<SoftPoint> _left;
    Ref<SoftPoint> _right;
    float _spring = 500.0f;
    bool _isPhysicsEnabled = true;
    std::shared_ptr<SoftPointList> _softPoints = std::make_shared<SoftPointList>();
    RingShape _shape;

    SCENE_FIELDS(SoftBody, _softPointClassName, _pointsCount, _physicMaterial, _damper, _pointsMass,
                 _kinematicPointIndex, _fixPointIndex, _fixToBody)
};

}  // namespace gobble::game
