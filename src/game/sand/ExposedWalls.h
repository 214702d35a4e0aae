#pragma once

#include "engine/render/Mesh.h"

namespace gobble::game {

class DestructibleTrunk;

/// The walls of the blocks from `first` up to `end` that face open air: without those between blocks, which cost fill
/// and show as seams. The walls of the blocks around take part where walls meet, so that strips built apart join
/// without a crease. Texture coordinates run from y = 0 on the face to y = 1 at the back. Normals point out of the
/// sand and are longer than 1 at bends, so that a strip of even width can be laid along them.
Mesh BuildExposedWalls(const DestructibleTrunk& piece, float depth, IVec2 first, IVec2 end);

}  // namespace gobble::game
