#pragma once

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
};

}  // namespace gobble::game
