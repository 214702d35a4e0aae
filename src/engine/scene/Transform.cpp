/*
 * Keeps an object's local pose and works out its world pose only when asked. A setter marks the
 * branch stale, and the next read recomputes a transform after its ancestors. A transform owns the
 * objects directly below it, while top objects belong to their scene, so changing place means
 * moving a unique_ptr from one list to another.
 */
#include "engine/scene/Transform.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace gobble {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

Transform::~Transform() {
    while (!_children.empty()) _children.pop_back();
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

Quat Transform::Rotation() const {
    if (_isStale) Recompute();
    return _rotation;
}

Vec3 Transform::WorldScale() const {
    if (_isStale) Recompute();
    return _worldScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes one level at a time from the top down, so a turned child of a stretched parent is
    // handled too. With a parent at x 10 scaled by 2 and this at local x 3, world 20 becomes 5,
    // then 2.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == _parent) return;
    // A cycle would leave the branch owning itself, reachable from no scene.
    if (parent && parent->IsInside(*this)) {
        throw ArgumentError(fmt::format("{} cannot become its own descendant", GetObject().Path()));
    }
    // Read before the move, which changes the parent that these are worked out from.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    MoveTo((parent ? *parent : *this).GetObject().GetScene(), parent.Get());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
    }
    Lifecycle::Refresh(GetObject());
}

bool Transform::IsInside(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child->GetTransform());
    return children;
}

// An empty path gives this transform, and empty steps stay put. The first child with a matching
// name is taken, without trying later namesakes if the rest of the path fails.
Ref<Transform> Transform::Find(std::string_view path) const {
    Transform* current = &GetTransform();
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            current = current->_parent;
        } else if (step != "." && !step.empty()) {
            const auto child = std::ranges::find(current->_children, step, &SceneObject::name);
            current = child == current->_children.end() ? nullptr : &(*child)->GetTransform();
        }
        if (!current) return nullptr;
    }
    return current;
}

int Transform::SiblingIndex() const {
    const Owners& siblings = Siblings();
    const auto place = std::ranges::find(siblings, &GetObject(), &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(place - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    Owners& siblings = Siblings();
    // The index counts places without this object: moving A to 1 in A, B, C gives B, A, C.
    std::unique_ptr<SceneObject> self = Detach();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Transform::Owners& Transform::Siblings() const {
    return _parent ? _parent->_children : GetObject().GetScene()._roots;
}

// The caller must put the result into a list, or the object is destroyed along with this
// transform. _parent is left as it was.
std::unique_ptr<SceneObject> Transform::Detach() {
    Owners& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Transform::MoveTo(Scene& scene, Transform* parent) {
    // Detaching comes first, since Siblings finds the old list through the parent and scene that
    // are about to change.
    std::unique_ptr<SceneObject> self = Detach();
    if (self->_scene != &scene) {
        for (SceneObject* object : self->Hierarchy(Search::IncludeInactive)) object->_scene = &scene;
    }
    _parent = parent;
    Siblings().push_back(std::move(self));
    MarkStale();
}

void Transform::MarkStale() {
    // The walk can stop at a stale transform because Recompute refreshes the ancestors before it
    // clears its own flag, so nothing fresh lies below a stale one.
    if (std::exchange(_isStale, true)) return;
    for (const auto& child : _children) child->GetTransform().MarkStale();
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _localToWorld = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                         Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _rotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // LocalToWorld also refreshes the parent's rotation and scale, so this must come before
        // the two lines that read those fields directly.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
        _worldScale *= _parent->_worldScale;
    }
    _isStale = false;
    ++_version;
}

}  // namespace gobble
