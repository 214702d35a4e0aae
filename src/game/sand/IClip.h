#pragma once

#include "engine/core/Reflection.h"
#include "game/sand/VectorEx.h"

namespace gobble {
class Mesh;
}

namespace gobble::game {

/// Whether a shape adds sand or erases it.
enum class ClipType { Add, Sub };
ENUM_NAMES(ClipType, Add, Sub)

/// The box that a shape can touch, in world units.
struct ClipBounds {
    Vec2 lowerPoint;
    Vec2 upperPoint;
};

/// A shape that is cut from the sand or added to it.
class IClip {
public:
    virtual ~IClip() = default;

    virtual ClipBounds GetBounds() const = 0;
    /// The closed outline, in integer units from the world's origin.
    virtual const Polygon& GetVertices() const = 0;
    /// The filled shape, in world units, that is painted into the face mask.
    virtual const Mesh& GetMesh() const = 0;
    /// Whether the square of side `size` around the world point may be touched.
    virtual bool CheckBlockOverlapping(Vec2 p, float size) const = 0;
};

}  // namespace gobble::game
