#pragma once

#include <memory>

#include "game/characters/SoftBody.h"

namespace gobble {
class Mesh;
}

namespace gobble::game {

/// The skin of a soft character.
class IMeshUpdater {
public:
    virtual ~IMeshUpdater() = default;
    virtual void Initialize() = 0;
    /// The skin keeps its last shape.
    virtual void Deactivate() = 0;
    virtual void MatColorTo(Color color) = 0;
    virtual void SetPoints(std::shared_ptr<const SoftPointList> points) = 0;
};

/// Wraps a flat slab around a ring, anew in every frame. Its object has a MeshFilter and a MeshRenderer, and is neither
/// turned nor scaled.
class BaseMeshUpdater : public Component, public IMeshUpdater {
public:
    bool isActive = false;

    void Initialize() override;
    void Deactivate() override { isActive = false; }
    void MatColorTo(Color color) override;
    void SetPoints(std::shared_ptr<const SoftPointList> points) override;

protected:
    /// How the outline runs from one point to the next.
    struct Outline {
        int intermediates;
        float edgeOffset;  // of those vertices, beyond the spheres' radius
    };

    int _intermediatesPerEdge = 1;

private:
    virtual Outline GetOutline() const = 0;

    void OnValidate() const override;
    void OnLateFrame() override;
    void Rebuild();

    float _meshWidth = 0.45f;
    std::shared_ptr<const SoftPointList> _softPoints;
    std::shared_ptr<Mesh> _mesh;

    SCENE_FIELDS(BaseMeshUpdater, _meshWidth, _intermediatesPerEdge)
};

/// A smooth skin.
class RedcellMeshUpdater final : public BaseMeshUpdater {
    Outline GetOutline() const override { return {.intermediates = _intermediatesPerEdge, .edgeOffset = 0.035f}; }

    SCENE_FIELDS(RedcellMeshUpdater)
};

/// A wavy skin.
class MicrobMeshUpdater final : public BaseMeshUpdater {
    Outline GetOutline() const override { return {.intermediates = 1, .edgeOffset = -0.04f}; }

    SCENE_FIELDS(MicrobMeshUpdater)
};

}  // namespace gobble::game
