#include "game/characters/MeshUpdaters.h"

#include "engine/core/Error.h"
#include "engine/render/MeshRenderer.h"

namespace gobble::game {
namespace {

constexpr float kPointOffset = 0.02f;  // of the outline at a point, beyond the spheres' radius

/// The skin's shader models a dome from this: the way outward in red and green, and how far out it is in blue.
Color DomeColor(Vec3 outward, float reach) {
    return {0.5f + outward.x / 2, 0.5f + outward.y / 2, reach, 1};
}

/// For vertices in this order: the far outline, the near outline, the far middle, the near middle.
std::vector<int> SlabTriangles(int outlineCount) {
    const int farMiddle = 2 * outlineCount;
    const int nearMiddle = farMiddle + 1;
    const auto next = [outlineCount](int v) { return (v + 1) % outlineCount; };
    const auto near = [outlineCount](int v) { return outlineCount + v; };

    std::vector<int> triangles;
    for (int v = 0; v < outlineCount; ++v) triangles.insert(triangles.end(), {farMiddle, v, next(v)});
    for (int v = 0; v < outlineCount; ++v) triangles.insert(triangles.end(), {nearMiddle, near(next(v)), near(v)});
    for (int v = 0; v < outlineCount; ++v) {
        triangles.insert(triangles.end(), {v, near(v), next(v), next(v), near(v), near(next(v))});
    }
    return triangles;
}

}  // namespace

void BaseMeshUpdater::Initialize() {
    GetComponent<MeshRenderer>()->SetEnabled(true);
    _mesh = std::make_shared<Mesh>();
    GetComponent<MeshFilter>()->SetMesh(_mesh);
    isActive = true;
}

void BaseMeshUpdater::MatColorTo(Color color) {
    Material& material = GetComponent<MeshRenderer>()->OwnMaterial();
    material.color = color;
    material.colors["_SpecColor"] = color;
}

void BaseMeshUpdater::SetPoints(std::shared_ptr<const SoftPointList> points) {
    _softPoints = std::move(points);
}

void BaseMeshUpdater::OnValidate() const {
    if (_intermediatesPerEdge < 0) throw ArgumentError("intermediatesPerEdge cannot be negative");
}

// In frames and not in physics steps, so that the skin moves as smoothly as the points are shown.
void BaseMeshUpdater::OnLateFrame() {
    if (isActive && _softPoints) Rebuild();
}

void BaseMeshUpdater::Rebuild() {
    const SoftPointList& points = *_softPoints;
    const Vec3 origin = GetTransform().Position();
    Vec3 middle;
    for (const Ref<SoftPoint>& point : points) middle += point->position() - origin;
    middle /= static_cast<float>(points.size());

    const Outline outline = GetOutline();
    const size_t perPoint = outline.intermediates + 1;
    const size_t count = points.size() * perPoint;
    const float radius = points.front()->Collider->Radius();
    const Vec3 halfWidth = kForward * (_meshWidth / 2);

    std::vector<Vec3> vertices(2 * count + 2);
    std::vector<Color> colors(vertices.size(), DomeColor({}, 0));
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 from = points[i]->position() - origin;
        const Vec3 to = points[(i + 1) % points.size()]->position() - origin;
        for (size_t j = 0; j < perPoint; ++j) {
            const Vec3 base = Lerp(from, to, static_cast<float>(j) / static_cast<float>(perPoint));
            const Vec3 outward = Normalized(base - middle);
            const Vec3 rim = base + outward * (radius + (j == 0 ? kPointOffset : outline.edgeOffset));
            const size_t v = i * perPoint + j;
            vertices[v] = rim + halfWidth;
            vertices[count + v] = rim - halfWidth;
            colors[v] = colors[count + v] = DomeColor(outward, 1);
        }
    }
    vertices[2 * count] = middle + halfWidth;
    vertices[2 * count + 1] = middle - halfWidth;

    if (_mesh->Vertices().size() != vertices.size()) _mesh->SetTriangles(SlabTriangles(static_cast<int>(count)));
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetColors(std::move(colors));
    _mesh->RecalculateNormals();
}

}  // namespace gobble::game
