/*
 * Bakes meshes into simpler ones: it merges the meshes under an object, converts a mesh to and
 * from flat arrays, and swaps a generated mesh for a plain copy. CombineChildMeshes gathers the
 * geometry, fits out its own object and switches the children off at the end. It uses
 * ComponentTypes to find which components of the first child are still lacking, and CopyComponent
 * to fill them in.
 */
#include "game/devtools/MeshTools.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

namespace gobble::game {
namespace {

template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
    if (const Ref<T> existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

bool HasComponentOfType(const SceneObject& object, const ComponentType& type) {
    return std::ranges::any_of(object.Components(), [&](const std::unique_ptr<Component>& component) {
        // Types are told apart by the address of their registered description.
        return ComponentTypes::Of(*component) == &type;
    });
}

}  // namespace

void ComponentExtensions::CopyComponent(const Component* source, Component* destination) {
    if (!source || !destination) {
        Log::Warning("Source or Destination component is null.");
        return;
    }
    const ComponentType* type = ComponentTypes::Of(*source);
    // The copy function belongs to one class, so both components must share its description; a
    // component without one is refused as well.
    if (!type || type != ComponentTypes::Of(*destination)) {
        Log::Warning("Source and Destination components are not of the same type.");
        return;
    }
    try {
        // A failure is caught here, so that CombineChildMeshes can go on with the next component.
        type->copy(*source, *destination, {});
    } catch (const std::exception& error) {
        Log::Warning("Failed to copy field {0}: {1}", type->name, error.what());
    }
}

void CompositeMeshes::CombineChildMeshes() {
    _meshFilters = GetComponentsInChildren<MeshFilter>();

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (const Ref<MeshFilter>& filter : _meshFilters) {
        const std::shared_ptr<const Mesh> part = filter->GetMesh();
        if (!part) continue;
        // Triangles index into their own part's vertices, so each part's indices move up by the
        // number of vertices before it. After a part with 4 vertices, the next part's index 0
        // becomes 4. The count has to be read before this part's vertices are appended.
        const int firstVertex = static_cast<int>(vertices.size());
        const Transform& place = filter->GetTransform();
        for (const Vec3& vertex : part->Vertices()) vertices.push_back(place.TransformPoint(vertex));
        for (const int index : part->Triangles()) triangles.push_back(index + firstVertex);
    }
    auto combined = std::make_shared<Mesh>();
    combined->SetVertices(vertices);
    combined->SetTriangles(triangles);
    // Just positions and triangles were gathered from the parts, so the normals are worked out
    // anew.
    combined->RecalculateNormals();

    SceneObject& object = GetObject();
    // Taken before the object gets a filter of its own, which would otherwise count as the first.
    const Ref<MeshRenderer> firstRenderer =
        _meshFilters.empty() ? nullptr : _meshFilters.front()->GetComponent<MeshRenderer>();
    GetOrAdd<MeshFilter>(object)->SetMesh(combined);
    const Ref<MeshRenderer> renderer = GetOrAdd<MeshRenderer>(object);
    if (firstRenderer && firstRenderer != renderer) renderer->SetMaterial(firstRenderer->SharedMaterial());

    const std::vector<Ref<Transform>> children = GetTransform().Children();
    if (!children.empty()) {
        // The first child serves as the model. The filter and renderer are already on the object
        // by now, so the child's own are skipped, and of two components of one type just the first
        // is copied.
        for (const std::unique_ptr<Component>& component : children.front()->GetObject().Components()) {
            const ComponentType* type = ComponentTypes::Of(*component);
            if (!type || HasComponentOfType(object, *type)) continue;
            Component& copy = object.AddComponent(type->create());
            ComponentExtensions::CopyComponent(component.get(), &copy);
        }
    }

    // A mesh collider copied from the child is reused here, and its convexity and mesh are
    // replaced.
    const Ref<MeshCollider> collider = GetOrAdd<MeshCollider>(object);
    collider->SetConvex(_convex);
    // The arrays are given away here, so nothing below may read them.
    collider->SetMesh(std::move(vertices), std::move(triangles));

    for (const Ref<Transform>& child : children) child->GetObject().SetActive(false);
}

MeshData MeshData::From(const Mesh& mesh) {
    MeshData data;
    for (const Vec3& vertex : mesh.Vertices())
        data.vertices.insert(data.vertices.end(), {vertex.x, vertex.y, vertex.z});
    for (const Vec3& normal : mesh.Normals()) data.normals.insert(data.normals.end(), {normal.x, normal.y, normal.z});
    for (const Vec2& uv : mesh.Uvs()) data.uv.insert(data.uv.end(), {uv.x, uv.y});
    data.triangles = mesh.Triangles();
    return data;
}

Mesh MeshData::ToMesh() const {
    std::vector<Vec3> meshVertices;
    std::vector<Vec3> meshNormals;
    std::vector<Vec2> meshUvs;
    // Comparing i + 2 with the size drops an incomplete last triple, so 7 floats make 2 vertices.
    // It also copes with an empty array, where an unsigned size() - 2 would wrap around.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        meshVertices.emplace_back(vertices[i], vertices[i + 1], vertices[i + 2]);
    for (size_t i = 0; i + 2 < normals.size(); i += 3)
        meshNormals.emplace_back(normals[i], normals[i + 1], normals[i + 2]);
    for (size_t i = 0; i + 1 < uv.size(); i += 2) meshUvs.emplace_back(uv[i], uv[i + 1]);
    Mesh mesh;
    mesh.SetVertices(std::move(meshVertices));
    mesh.SetNormals(std::move(meshNormals));
    mesh.SetUvs(std::move(meshUvs));
    mesh.SetTriangles(triangles);
    return mesh;
}

void GemformMeshConverter::Convert() {
    if (!_pp) _pp = GetComponent<ProceduralMesh>();
    // Without a generated mesh the object is left as it is.
    if (!_pp || !_pp->GeneratedMesh()) return;
    // The mesh is copied by value, so the result no longer depends on the generator, which is
    // destroyed last.
    auto plain = std::make_shared<Mesh>(*_pp->GeneratedMesh());
    GetOrAdd<MeshFilter>(GetObject())->SetMesh(plain);
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) {
        collider->SetMesh(plain->Vertices(), plain->Triangles());
    }
    _pp->Destroy();
}

}  // namespace gobble::game
