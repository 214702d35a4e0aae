#pragma once

#include "engine/render/Mesh.h"

namespace gobble::game {

class DestructibleTrunk;

/// The walls of a piece that face open air: without those between blocks, which cost fill and show as seams.
/// Texture coordinates run from y = 0 on the face to y = 1 at the back. Normals point out of the sand and are longer
/// than 1 at bends, so that a strip of even width can be laid along them.
Mesh BuildExposedWalls(const DestructibleTrunk& piece, float depth);

}  // namespace gobble::game
