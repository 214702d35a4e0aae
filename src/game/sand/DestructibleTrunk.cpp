/*
 * Keeps a piece of sand as a grid of blocks that shapes cut away from or add to. ExecuteClip moves
 * the shape into the piece's space, clips the blocks it may touch and draws the same shape into
 * the mask that the face and trim read. Changed blocks only leave stale marks. The edge mesh, the
 * collider, the visible walls and the whole areas each have their own marks, and are rebuilt when
 * their own method is called, so one update doesn't stand in for another.
 */
#include "game/sand/DestructibleTrunk.h"

#include "engine/core/Error.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layers.h"
#include "game/sand/CRC32.h"
#include "game/sand/DestructibleTrunkFaceRenderer.h"
#include "game/sand/ExposedWalls.h"

namespace gobble::game {
namespace {

constexpr int kChunkSide = 4;  // blocks; the collider is rebuilt a chunk at a time
constexpr int kMostBlocksAcross = 1000;
constexpr float kLargestBlock = 1000;
constexpr const char* kSand = "Sand";  // both the tag and the layer

/// Truncates toward zero after holding the values to a range, in which the conversion is safe.
IVec2 Truncate(Vec2 value, IVec2 least, IVec2 most) {
    return glm::clamp(value, Vec2(least), Vec2(most));
}

std::shared_ptr<Mesh> FaceMesh(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, size.y, 0}, {size.x, size.y, 0}, {size.x, 0, 0}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetNormals(std::vector(4, -kForward));
    // The corners run from the lower left by way of the upper left, and the two triangles share
    // the diagonal from 1 to 3. The origin is the lower left corner, as it is for the blocks.
    mesh->SetTriangles({0, 1, 3, 3, 1, 2});
    return mesh;
}

}  // namespace

// The order matters: LayOutGrid needs the depth and sets the size and counts that the visuals and
// blocks use, and the wall mesh must exist before the visuals share it.
void DestructibleTrunk::Initialize(float depth) {
    _depth = depth;
    _renderer = GetComponent<DestructibleTrunkFaceRenderer>();
    _edgeMesh = std::make_shared<Mesh>();
    _exposedWalls = std::make_shared<Mesh>();
    LayOutGrid();

    const auto art = std::ranges::find(sandArtData, CurrentArt, &SandArtData::artColor);
    // Without an entry for the current art, a default SandArtData is used.
    _currentArtData = art == sandArtData.end() ? SandArtData() : *art;
    CreateVisuals(_currentArtData);
    CreateBlocks();
}

bool DestructibleTrunk::ExecuteClip(const IClip& clip, ClipType clipType) {
    const ClipBounds bounds = clip.GetBounds();
    const Vec2 origin = GetTransform().Position();
    // Values outside the integer range can't be converted for clipping, so such a shape changes
    // nothing.
    if (!std::ranges::all_of(std::array{bounds.lowerPoint, bounds.upperPoint, origin}, VectorEx::IsInRange)) {
        return false;
    }

    const IVec2 resolution(resolutionX, resolutionY);
    // The limits are uneven so that a shape beside the piece gives an empty range. On 10 columns,
    // a shape from 12.3 to 13 blocks gives first 10 and last 9; one that ends at -2 gives first 0
    // and last -1.
    const IVec2 first = Truncate((bounds.lowerPoint - origin) / blockSize, IVec2(0), resolution);
    const IVec2 last = Truncate((bounds.upperPoint - origin) / blockSize, IVec2(-1), resolution - 1);
    // TakeOutline comes last, so shapes that miss the grid cost no conversion. It fills
    // `_clipVertices`, which ClipBlock reads.
    if (first.x > last.x || first.y > last.y || !TakeOutline(clip, origin)) return false;

    bool hasChanged = false;
    for (int i = first.x; i <= last.x; ++i) {
        for (int j = first.y; j <= last.y; ++j) {
            const Vec2 center = origin + (Vec2(i, j) + 0.5f) * blockSize;
            // The bounds are only a box; this leaves out the blocks in it that the shape itself
            // doesn't reach.
            if (clip.CheckBlockOverlapping(center, blockSize)) hasChanged |= ClipBlock({i, j}, clipType);
        }
    }
    if (hasChanged) _renderer->DrawBrushInTrunkSpace(clip.GetMesh(), origin, {width, height}, clipType);
    return hasChanged;
}

const std::vector<Rect>& DestructibleTrunk::WholeAreas(float margin) {
    const Transform& transform = GetTransform();
    // The piece is laid out upright and unscaled; any other pose would need more than rectangles.
    if (_blocks.empty() || transform.LocalToWorld() != glm::translate(Mat4(1.0f), transform.Position())) {
        _wholeAreas.clear();
        // Forces a fresh computation once the piece is back in a plain pose.
        _isWholeStale = true;
        return _wholeAreas;
    }
    const Vec2 origin = transform.Position();
    // The exchange stands first so that the mark is cleared on every path; if the margin or origin
    // differs, the list is rebuilt anyway.
    if (!std::exchange(_isWholeStale, false) && margin == _wholeMargin && origin == _wholeOrigin) return _wholeAreas;
    _wholeMargin = margin;
    _wholeOrigin = origin;
    std::vector<bool> isWhole;
    isWhole.reserve(_blocks.size());
    for (const DestructibleBlock& block : _blocks) isWhole.push_back(block.IsWhole());

    // Rounded up to whole blocks, so the margin is never cut short: 0.3 with blocks of 0.25 gives
    // 2.
    const int reach = static_cast<int>(std::ceil(margin / blockSize));
    const auto isWholeAround = [&](int i, int j) {
        // Cells within reach of the border never count, as there is no sand beyond it to cover the
        // margin.
        if (i < reach || j < reach || i + reach >= resolutionX || j + reach >= resolutionY) return false;
        for (int y = j - reach; y <= j + reach; ++y) {
            for (int x = i - reach; x <= i + reach; ++x) {
                if (!isWhole[IndexOf({x, y})]) return false;
            }
        }
        return true;
    };

    _wholeAreas.clear();
    for (int j = 0; j < resolutionY; ++j) {
        for (int i = 0; i < resolutionX; ++i) {
            if (!isWholeAround(i, j)) continue;
            const int first = i;
            while (i + 1 < resolutionX && isWholeAround(i + 1, j)) ++i;
            // One rectangle for each run in a row, in world units. A run of cells 2 to 5 spans
            // from 2 to 6 block sides, as the end is the far edge of its last cell.
            _wholeAreas.push_back(
                Rect::FromCorners(origin + Vec2(first, j) * blockSize, origin + Vec2(i + 1, j + 1) * blockSize));
        }
    }
    return _wholeAreas;
}

const Mesh& DestructibleTrunk::GetMesh() {
    if (!_edgeMesh) throw InvalidOperationError("The sand has not been initialised");
    UpdateEdgeMesh();
    return *_edgeMesh;
}

// Returns true only when the mesh was given new data. Both an unset mark and an unchanged checksum
// return false.
bool DestructibleTrunk::UpdateEdgeMesh() {
    if (!std::exchange(_isEdgeMeshStale, false)) return false;
    std::vector<Vec3> vertices;
    std::vector<Vec2> texCoords;
    std::vector<Vec3> normals;
    std::vector<int> triangles;
    for (const DestructibleBlock& block : _blocks) {
        block.AppendWalls(vertices, triangles);
        texCoords.insert(texCoords.end(), block.subTexCoords.begin(), block.subTexCoords.end());
        normals.insert(normals.end(), block.subNormals.begin(), block.subNormals.end());
    }

    const uint32_t vertexHash = CRC32::Compute(std::as_bytes(std::span(vertices)));
    // Goes on from the vertices' checksum, so one number covers both arrays. Texture coordinates
    // and normals are left out, since they follow a fixed pattern for each pair of vertices.
    const uint32_t hash = CRC32::Compute(std::as_bytes(std::span(triangles)), vertexHash);
    if (std::exchange(_previousHash, hash) == hash) return false;

    _edgeMesh->SetVertices(std::move(vertices));
    _edgeMesh->SetUvs(std::move(texCoords));
    _edgeMesh->SetNormals(std::move(normals));
    _edgeMesh->SetTriangles(std::move(triangles));
    return true;
}

void DestructibleTrunk::UpdateEdgeCollider() {
    // The exchange empties the set as it is taken, so each chunk is rebuilt once however many of
    // its blocks changed. A chunk with no sand left hands over empty lists, which replace its old
    // walls.
    for (const int chunk : std::exchange(_staleColliderChunks, {})) {
        const auto [first, end] = CellsOf(chunk);
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        for (int j = first.y; j < end.y; ++j) {
            for (int i = first.x; i < end.x; ++i) Block({i, j}).AppendWalls(vertices, triangles);
        }
        _meshCollider->SetChunk(chunk, std::move(vertices), std::move(triangles));
    }
}

void DestructibleTrunk::UpdateVisibleWalls() {
    if (_staleExposedChunks.empty()) return;
    for (const int chunk : std::exchange(_staleExposedChunks, {})) {
        const auto [first, end] = CellsOf(chunk);
        // Only stale chunks are built anew; the others keep their earlier mesh and are merely
        // copied below.
        _exposedWallChunks[chunk] = BuildExposedWalls(*this, _depth, first, end);
    }

    // Counted beforehand so that each list is allocated once.
    size_t vertexCount = 0;
    size_t cornerCount = 0;
    for (const Mesh& chunk : _exposedWallChunks) {
        vertexCount += chunk.Vertices().size();
        cornerCount += chunk.Triangles().size();
    }
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    uvs.reserve(vertexCount);
    triangles.reserve(cornerCount);
    for (const Mesh& chunk : _exposedWallChunks) {
        // Every chunk numbers its corners from 0, so they move up by the vertices already
        // collected.
        const int shift = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), chunk.Vertices().begin(), chunk.Vertices().end());
        normals.insert(normals.end(), chunk.Normals().begin(), chunk.Normals().end());
        uvs.insert(uvs.end(), chunk.Uvs().begin(), chunk.Uvs().end());
        for (const int corner : chunk.Triangles()) triangles.push_back(shift + corner);
    }
    // Filled in place, because the edge and trim visuals hold this same mesh.
    _exposedWalls->SetVertices(std::move(vertices));
    _exposedWalls->SetNormals(std::move(normals));
    _exposedWalls->SetUvs(std::move(uvs));
    _exposedWalls->SetTriangles(std::move(triangles));
}

void DestructibleTrunk::OnValidate() const {
    // Written as a negated comparison so that NaN fails too. The second test turns away sizes so
    // small that they become 0 in integer units, where blocks would have no area.
    if (!(blockSize <= kLargestBlock) || VectorEx::ToInteger(blockSize) <= 0) {
        throw ArgumentError("blockSize must be above 0 and at most 1000");
    }
}

void DestructibleTrunk::LayOutGrid() {
    Transform& transform = GetTransform();
    // The scale set on the object gives the number of blocks: 12.7 by 5 makes 12 by 5. It has to
    // be read before it is reset to 1 below.
    const IVec2 resolution = Truncate(transform.LocalScale(), IVec2(0), IVec2(kMostBlocksAcross));
    resolutionX = resolution.x;
    resolutionY = resolution.y;
    // Half the counts, not half the size: only a block size of 1 leaves the piece centred where it stood.
    transform.SetPosition({Vec2(transform.Position()) - Vec2(resolution) / 2.0f, -_depth / 2});
    transform.SetLocalScale(1);
    width = static_cast<float>(resolutionX) * blockSize;
    height = static_cast<float>(resolutionY) * blockSize;
    blockSizeScaled = VectorEx::ToInteger(blockSize);
}

void DestructibleTrunk::CreateBlocks() {
    // Rounds up, so 10 blocks need (10 + 3) / 4 = 3 chunks, the last one only partly filled.
    const IVec2 chunks = (IVec2(resolutionX, resolutionY) + kChunkSide - 1) / kChunkSide;
    _exposedWallChunks.resize(static_cast<size_t>(chunks.x) * chunks.y);
    // Blocks are added row by row, the order in which IndexOf looks them up. Marking each one
    // makes the first updates build everything.
    for (int j = 0; j < resolutionY; ++j) {
        for (int i = 0; i < resolutionX; ++i) {
            _blocks.emplace_back(IVec2(i, j), blockSizeScaled, _depth);
            MarkChanged({i, j});
        }
    }
}

void DestructibleTrunk::CreateVisuals(const SandArtData& art) {
    ShowThroughMask(AddVisual("FaceVisual", FaceMesh({width, height}), art.faceMaterial));

    SceneObject& edge = AddVisual("EdgeVisual", _exposedWalls, art.edgeMaterial).GetObject();
    edge.tag = kSand;
    edge.SetLayer(Layers::IndexOf(kSand));
    // The collider sits on the edge object, so what touches the sand finds its tag and layer
    // there.
    _meshCollider = edge.AddComponent<MeshCollider>();
    _meshCollider->SetSurfaceMaterial(_sandPhysicMaterial);

    // The trim takes its colour from the edge material, so it needs both. Without them the piece
    // has just its face and edge.
    if (!_trimMaterial || !art.edgeMaterial) return;
    MeshRenderer& trim = AddVisual("TrimVisual", _exposedWalls, _trimMaterial);
    trim.SetColor(art.edgeMaterial->color);
    // Set on the renderer's own material, since the size differs from piece to piece.
    trim.OwnMaterial().vectors["_PieceSize"] = Vec4(width, height, _depth, 0);
    ShowThroughMask(trim);
}

MeshRenderer& DestructibleTrunk::AddVisual(std::string name, std::shared_ptr<const Mesh> mesh,
                                           Asset<Material> material) {
    const Ref<SceneObject> visual = SceneObject::Create(std::move(name), GetTransform());
    visual->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    MeshRenderer& renderer = *visual->AddComponent<MeshRenderer>();
    renderer.sortingLayer = SortingLayer::Sand;
    renderer.SetMaterial(std::move(material));
    return renderer;
}

void DestructibleTrunk::ShowThroughMask(MeshRenderer& visual) const {
    // A visual without a material has nothing to hand the mask to.
    if (visual.SharedMaterial()) visual.OwnMaterial().textures["_MaskTex"] = _renderer->GetRenderTexture();
}

bool DestructibleTrunk::TakeOutline(const IClip& clip, Vec2 origin) {
    // Needs an origin in integer range, which ExecuteClip has checked.
    const IntPoint shift = VectorEx::ToVector2i(origin);
    _clipVertices.clear();
    for (const IntPoint& vertex : clip.GetVertices()) {
        // Checked point by point in world space, before the shift. A failure leaves the list half
        // filled, but false keeps it from being used and the next call clears it.
        if (!VectorEx::IsInRange(VectorEx::ToVector3f(vertex))) return false;
        _clipVertices.emplace_back(vertex.X - shift.X, vertex.Y - shift.Y);
    }
    // Fewer than three points enclose no area.
    return _clipVertices.size() >= 3;
}

bool DestructibleTrunk::ClipBlock(IVec2 cell, ClipType clipType) {
    DestructibleBlock& block = _blocks[IndexOf(cell)];
    Polygons result = block.Clipped(_clipVertices, clipType);
    // An equal result leaves every mark alone, so a stroke over ground already cleared causes no
    // rebuilding.
    if (result == block.polygons) return false;
    // Has to be read before the update replaces the polygons. The whole areas turn stale only when
    // this answer flips, so further cuts into a damaged block don't recompute them.
    const bool wasWhole = block.IsWhole();
    block.UpdateSubEdgeMesh(std::move(result), _depth);
    _isWholeStale |= wasWhole != block.IsWhole();
    MarkChanged(cell);
    return true;
}

void DestructibleTrunk::MarkChanged(IVec2 cell) {
    _staleColliderChunks.insert(ChunkOf(cell));
    _isEdgeMeshStale = true;
    // Whether a neighbour's wall faces open air depends on this block, and so does the bend where two walls meet.
    const IVec2 first = glm::max(cell - 1, IVec2(0));
    const IVec2 last = glm::min(cell + 1, IVec2(resolutionX, resolutionY) - 1);
    for (int j = first.y; j <= last.y; ++j) {
        for (int i = first.x; i <= last.x; ++i) _staleExposedChunks.insert(ChunkOf({i, j}));
    }
}

int DestructibleTrunk::ChunkOf(IVec2 cell) const {
    const int columns = (resolutionX + kChunkSide - 1) / kChunkSide;
    // The division comes before the multiplication and must round down first. With 10 columns
    // there are 3 chunks to a row, and cell (9, 5) is in chunk 1 * 3 + 2 = 5.
    return cell.y / kChunkSide * columns + cell.x / kChunkSide;
}

// The reverse of ChunkOf, with an end that is not included. On a grid of 10 by 7, chunk 5 starts
// at (8, 4) and ends at (10, 7), where the grid cuts it short of (12, 8).
std::pair<IVec2, IVec2> DestructibleTrunk::CellsOf(int chunk) const {
    const int columns = (resolutionX + kChunkSide - 1) / kChunkSide;
    const IVec2 first = IVec2(chunk % columns, chunk / columns) * kChunkSide;
    return {first, glm::min(first + kChunkSide, IVec2(resolutionX, resolutionY))};
}

}  // namespace gobble::game
