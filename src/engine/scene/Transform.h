#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {

/// An object's pose and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    /// What stays the same when the parent changes.
    enum class Keep { WorldPose, LocalPose };

    ~Transform() override;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the top down; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const {
        if (_isStale) Recompute();
        return _localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its earlier value whenever the world pose may have changed, also through an ancestor.
    uint32_t Version() const {
        LocalToWorld();
        return _version;
    }

    Ref<Transform> Parent() const { return _parent; }
    /// Becomes the last child, and joins the parent's scene. An empty parent means the top of the present scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// Also true for the transform itself.
    bool IsInside(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return _children.at(index)->GetTransform(); }
    std::vector<Ref<Transform>> Children() const;
    /// Follows a path of names such as "Face/Eye" or "../Shadow"; empty if it leads nowhere.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index beyond the end means the last place.
    void SetSiblingIndex(int index);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneObject;

    using Owners = std::vector<std::unique_ptr<SceneObject>>;

    Owners& Siblings() const;
    /// Takes the object out of the hierarchy, handing over its ownership.
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Scene& scene, Transform* parent);
    void MarkStale();
    void Recompute() const;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    Transform* _parent = nullptr;  // owns this
    Owners _children;

    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable Vec3 _worldScale{1};
    mutable uint32_t _version = 0;
    mutable bool _isStale = true;  // if so, all descendants are too
};

}  // namespace gobble
