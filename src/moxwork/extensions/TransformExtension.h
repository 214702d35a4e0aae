#pragma once

#include "engine/scene/Component.h"
#include "moxwork/extensions/Vector3Extension.h"

namespace gobble::mox {

/// Changes one axis of a transform's world position, local position or local scale.
class TransformExtension {
public:
    static void SetX(Transform& transform, float value) {
        transform.SetPosition(Vector3Extension::SetX(transform.Position(), value));
    }
    static void SetY(Transform& transform, float value) {
        transform.SetPosition(Vector3Extension::SetY(transform.Position(), value));
    }
    static void SetZ(Transform& transform, float value) {
        transform.SetPosition(Vector3Extension::SetZ(transform.Position(), value));
    }

    static void SetLocalX(Transform& transform, float value) {
        transform.SetLocalPosition(Vector3Extension::SetX(transform.LocalPosition(), value));
    }
    static void SetLocalY(Transform& transform, float value) {
        transform.SetLocalPosition(Vector3Extension::SetY(transform.LocalPosition(), value));
    }
    static void SetLocalZ(Transform& transform, float value) {
        transform.SetLocalPosition(Vector3Extension::SetZ(transform.LocalPosition(), value));
    }

    static void SetLocalScaleX(Transform& transform, float value) {
        transform.SetLocalScale(Vector3Extension::SetX(transform.LocalScale(), value));
    }
    static void SetLocalScaleY(Transform& transform, float value) {
        transform.SetLocalScale(Vector3Extension::SetY(transform.LocalScale(), value));
    }
    static void SetLocalScaleZ(Transform& transform, float value) {
        transform.SetLocalScale(Vector3Extension::SetZ(transform.LocalScale(), value));
    }

    static void SetLocalScale(Transform& transform, float value) { transform.SetLocalScale(value); }
};

}  // namespace gobble::mox
