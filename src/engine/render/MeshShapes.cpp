/*
 * Builds ready meshes out of patches, which are grids of corners whose positions, normals and
 * texture coordinates come from a callback. Builder collects the patches and works out their
 * triangles, and Finish moves the result into a Mesh. Patches share no vertices, so normals and
 * texture coordinates can jump where two of them meet.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gobble {
namespace {

// Must stay even: Sphere uses half of it as its ring count, so that its rows cover exactly half a
// turn.
constexpr int kSegmentsAround = 32;

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Joins patches into a mesh.
class Builder {
public:
    /// Columns must run to the right and rows upward when the patch is seen from its front.
    template <typename CornerAt>
    void AddPatch(int columns, int rows, CornerAt cornerAt) {
        // Indices count from the patch's own first vertex, since earlier patches are already in
        // the arrays.
        const int first = static_cast<int>(_positions.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Corner corner = cornerAt(column, row);
                _positions.push_back(corner.position);
                _normals.push_back(corner.normal);
                _uvs.push_back(corner.uv);
                // The first row and column only supply corners; each later corner closes the cell
                // to its lower left. With two columns and first = 0, corner (1, 1) gives topRight
                // 3 and bottomRight 1, so the triangles are 0, 2, 1 and 1, 2, 3.
                if (row == 0 || column == 0) continue;
                const int topRight = first + row * columns + column;
                const int bottomRight = topRight - columns;
                _triangles.insert(_triangles.end(),
                                  {bottomRight - 1, topRight - 1, bottomRight, bottomRight, topRight - 1, topRight});
            }
        }
    }

    /// The corners run clockwise from the bottom left.
    void AddFlat(const std::array<Vec3, 4>& corners) {
        // The cross product of the diagonals still gives a normal when two neighbouring corners
        // coincide, as in Pyramid's sides. A face without area gets a fixed normal, because
        // normalising zero would give NaN.
        const Vec3 across = glm::cross(corners[2] - corners[0], corners[3] - corners[1]);
        const Vec3 normal = glm::length(across) > 0.0f ? glm::normalize(across) : Vec3(0, 0, -1);
        AddPatch(2, 2, [&](int column, int row) {
            return Corner{corners[column == 0 ? row : 3 - row], normal, Vec2(column, row)};
        });
    }

    Mesh Finish(std::string name) {
        Mesh mesh;
        mesh.name = std::move(name);
        mesh.SetVertices(std::move(_positions));
        mesh.SetNormals(std::move(_normals));
        mesh.SetUvs(std::move(_uvs));
        mesh.SetTriangles(std::move(_triangles));
        return mesh;
    }

private:
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<int> _triangles;
};

Vec2 AroundCircle(int segment) {
    const float angle = 2.0f * kPi * segment / kSegmentsAround;
    return {std::cos(angle), std::sin(angle)};
}

/// The grid lines across one face of a box: its flat middle, and two strips for its half of each rounded edge.
std::vector<float> BoxLines(float half, float radius) {
    if (radius <= 0.0f) return {-half, half};
    const float flat = half - radius;
    // Puts the middle line where the normal has turned 22.5 degrees, half of this face's 45-degree
    // share of the edge. For half 0.5 and radius 0.1, flat is 0.4 and midway about 0.441.
    const float midway = flat + radius * std::tan(kPi / 8.0f);
    return {-half, -midway, -flat, flat, midway, half};
}

void AddBoxFace(Builder& builder, Vec3 right, Vec3 up, Vec3 half, float radius) {
    // The order of the factors matters: right = x and up = y give -z, the side from which the
    // patch winds clockwise.
    const Vec3 outward = glm::cross(up, right);
    const auto xs = BoxLines(glm::dot(glm::abs(right), half), radius);
    const auto ys = BoxLines(glm::dot(glm::abs(up), half), radius);
    builder.AddPatch(xs.size(), ys.size(), [&](int column, int row) {
        const Vec3 sharp = outward * half + right * xs[column] + up * ys[row];
        // The nearest point of the box shrunk by the radius. Pushing out from it by the radius
        // rounds edges and corners, and leaves the middle flat. Without a radius it equals the
        // sharp point, and the face's own direction serves as normal.
        const Vec3 core = glm::clamp(sharp, radius - half, half - radius);
        const Vec3 normal = sharp == core ? outward : glm::normalize(sharp - core);
        return Corner{core + normal * radius, normal, Vec2(xs[column], ys[row]) + 0.5f};
    });
}

}  // namespace

Mesh MeshShapes::Quad() {
    Builder builder;
    builder.AddFlat({Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(0.5f, -0.5f, 0)});
    return builder.Finish("Quad");
}

Mesh MeshShapes::Sphere() {
    constexpr int kRings = kSegmentsAround / 2;
    Builder builder;
    builder.AddPatch(kSegmentsAround + 1, kRings + 1, [](int column, int row) {
        // Column 32 repeats column 0 in place but has u = 1 instead of 0, so the texture does not
        // run backwards across the seam. Rows climb from the bottom pole at angle 0 to the top
        // pole at half a turn.
        const Vec2 around = AroundCircle(column);
        const Vec2 upward = AroundCircle(row);
        // The seam is at the back.
        const Vec3 normal(-around.y * upward.y, -upward.x, around.x * upward.y);
        return Corner{normal * 0.5f, normal, Vec2(column, row) / Vec2(kSegmentsAround, kRings)};
    });
    return builder.Finish("Sphere");
}

Mesh MeshShapes::Cylinder() {
    Builder builder;
    builder.AddPatch(2, kSegmentsAround + 1, [](int end, int segment) {
        const Vec2 around = AroundCircle(segment);
        return Corner{Vec3(around * 0.5f, end - 0.5f), Vec3(around, 0), Vec2(1.0f * segment / kSegmentsAround, end)};
    });
    for (const int side : {-1, 1}) {
        builder.AddPatch(2, kSegmentsAround + 1, [side](int isRim, int segment) {
            // Turning the other way on the far cap keeps both caps clockwise from outside. Column
            // 0 is the centre repeated, so one triangle of each cell has no area.
            const Vec2 point = AroundCircle(-side * segment) * (isRim * 0.5f);
            return Corner{Vec3(point, side * 0.5f), Vec3(0, 0, side), point + 0.5f};
        });
    }
    return builder.Finish("Cylinder");
}

Mesh MeshShapes::Box(Vec3 size, float chamfer) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // A radius above half the shortest side would turn the clamp limits in AddBoxFace around. For
    // a unit box, a chamfer of 0.8 becomes 0.5.
    const float radius = std::clamp(chamfer, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 x(1, 0, 0);
    const Vec3 y(0, 1, 0);
    const Vec3 z(0, 0, 1);
    Builder builder;
    for (const auto& [right, up] : {std::pair{x, y}, {-x, y}, {z, y}, {-z, y}, {x, z}, {x, -z}}) {
        AddBoxFace(builder, right, up, half, radius);
    }
    return builder.Finish("Box");
}

Mesh MeshShapes::Pyramid(Vec3 size) {
    const Vec3 half = size * 0.5f;
    const Vec3 apex(0, half.y, 0);
    const std::array base{half * Vec3(-1, -1, -1), half * Vec3(1, -1, -1), half * Vec3(1, -1, 1),
                          half * Vec3(-1, -1, 1)};
    Builder builder;
    builder.AddFlat(base);
    // The apex stands for two corners, so each side is a flat quad with one empty triangle.
    for (std::size_t i = 0; i < base.size(); ++i) builder.AddFlat({base[i], apex, apex, base[(i + 1) % base.size()]});
    return builder.Finish("Pyramid");
}

}  // namespace gobble
