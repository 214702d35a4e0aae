#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/sand/IClip.h"

namespace gobble {
class MeshCollider;
}

namespace gobble::game {

/// A piece of sand that shapes can be cut from.
class IDestructible {
public:
    virtual ~IDestructible() = default;

    virtual void Initialize(float depth) = 0;
    /// True when the sand changed.
    virtual bool ExecuteClip(const IClip& clip, ClipType clipType) = 0;
    /// The side walls of all its blocks.
    virtual const Mesh& GetMesh() = 0;
    virtual Ref<MeshCollider> GetMeshCollider() const = 0;
    /// The world rectangles, in the plane of the face, that whole sand fills to at least `margin` from any cut or edge.
    virtual const std::vector<Rect>& WholeAreas(float margin) = 0;
};

}  // namespace gobble::game
