#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "game/sand/DestructibleBlock.h"
#include "game/sand/IDestructible.h"

namespace gobble {
class Material;
class MeshRenderer;
struct PhysicsMaterial;
}  // namespace gobble

namespace gobble::game {

class DestructibleTrunkFaceRenderer;

/// The looks that sand can take.
enum class SandArtName { Yellow, Gray, Cake, Pie, Ground, Texture_1, Texture_2, Texture_3 };
ENUM_NAMES(SandArtName, Yellow, Gray, Cake, Pie, Ground, Texture_1, Texture_2, Texture_3)

/// The materials of one look.
struct SandArtData {
    SandArtName artColor = SandArtName::Yellow;
    Asset<Material> faceMaterial;
    Asset<Material> edgeMaterial;

    RECORD_FIELDS(SandArtData, artColor, faceMaterial, edgeMaterial)
};

/// A rectangle of sand, held as a grid of blocks so that a cut costs the same however large the piece is.
/// Its object's scale gives the number of columns and rows.
class DestructibleTrunk final : public Component, public IDestructible {
public:
    SandArtName CurrentArt = SandArtName::Yellow;
    std::vector<SandArtData> sandArtData;
    float blockSize = 0;

    // Laid out by Initialize from the object's scale.
    int resolutionX = 10;
    int resolutionY = 10;
    float width = 0;
    float height = 0;
    ClipperLib::cInt blockSizeScaled = 0;  // in integer units

    /// Leaves the object at the piece's lower left corner, on its face.
    void Initialize(float depth) override;
    bool ExecuteClip(const IClip& clip, ClipType clipType) override;
    const Mesh& GetMesh() override;
    Ref<MeshCollider> GetMeshCollider() const override { return _meshCollider; }
    const std::vector<Rect>& WholeAreas(float margin) override;

    const DestructibleBlock& Block(IVec2 cell) const { return _blocks[IndexOf(cell)]; }

    /// Merges the walls of all blocks; true when they differ from the last merge. A cut does not pay for this: neither
    /// the collider nor the picture needs the whole mesh.
    bool UpdateEdgeMesh();
    /// Hands the collider the walls that have changed. Every physics step does this.
    void UpdateEdgeCollider();
    /// Rebuilds the walls that are drawn where they have changed. Every frame does this, after its cuts.
    void UpdateVisibleWalls();

private:
    void OnValidate() const override;
    void OnPhysicsStep() override { UpdateEdgeCollider(); }
    void OnLateFrame() override { UpdateVisibleWalls(); }

    void LayOutGrid();
    void CreateBlocks();
    void CreateVisuals(const SandArtData& art);
    MeshRenderer& AddVisual(std::string name, std::shared_ptr<const Mesh> mesh, Asset<Material> material);
    void ShowThroughMask(MeshRenderer& visual) const;

    bool TakeOutline(const IClip& clip, Vec2 origin);
    bool ClipBlock(IVec2 cell, ClipType clipType);
    void MarkChanged(IVec2 cell);
    int IndexOf(IVec2 cell) const { return cell.y * resolutionX + cell.x; }
    int ChunkOf(IVec2 cell) const;
    /// The cells of a chunk: from the first one up to, not including, the end.
    std::pair<IVec2, IVec2> CellsOf(int chunk) const;

    Asset<PhysicsMaterial> _sandPhysicMaterial;
    Asset<Material> _trimMaterial;  // the bevel along the edges, and their shadow on the backdrop

    float _depth = 1;
    std::vector<DestructibleBlock> _blocks;  // row by row from the bottom
    Polygon _clipVertices;                   // the shape being applied, in the piece's own space

    SandArtData _currentArtData;
    Ref<DestructibleTrunkFaceRenderer> _renderer;
    Ref<MeshCollider> _meshCollider;
    std::set<int> _staleColliderChunks;  // what a flag for the whole collider would be, chunk by chunk

    std::shared_ptr<Mesh> _edgeMesh;  // every block's walls, merged only when asked for
    uint32_t _previousHash = 0;
    bool _isEdgeMeshStale = false;

    std::shared_ptr<Mesh> _exposedWalls;  // what is drawn of the walls, joined from its chunks
    std::vector<Mesh> _exposedWallChunks;
    std::set<int> _staleExposedChunks;

    std::vector<Rect> _wholeAreas;  // as last asked for
    float _wholeMargin = -1;
    Vec2 _wholeOrigin{0.0f};
    bool _isWholeStale = true;  // a block has stopped or started being whole since

    SCENE_FIELDS(DestructibleTrunk, CurrentArt, sandArtData, _sandPhysicMaterial, blockSize, _trimMaterial)
};

}  // namespace gobble::game
