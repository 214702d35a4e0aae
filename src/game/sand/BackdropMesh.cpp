#include "game/sand/BackdropMesh.h"

#include <algorithm>
#include <map>
#include <vector>

namespace gobble::game {
namespace {

/// The lines of a grid along one axis: the backdrop's two edges and every edge of a hidden rectangle between them.
std::vector<float> GridLines(float first, float last, std::span<const Rect> hidden, float Rect::*start,
                             float Rect::*length) {
    std::vector<float> lines{first, last};
    for (const Rect& rect : hidden) {
        for (const float line : {rect.*start, rect.*start + rect.*length}) {
            if (line > first && line < last) lines.push_back(line);
        }
    }
    std::ranges::sort(lines);
    lines.erase(std::ranges::unique(lines).begin(), lines.end());
    return lines;
}

/// The index of the grid line at `value`, which is one of them or beyond their ends.
int LineAt(const std::vector<float>& lines, float value) {
    return static_cast<int>(std::ranges::lower_bound(lines, value) - lines.begin());
}

}  // namespace

Mesh BackdropAround(const Rect& backdrop, std::span<const Rect> hidden) {
    const std::vector<float> xs = GridLines(backdrop.x, backdrop.Max().x, hidden, &Rect::x, &Rect::width);
    const std::vector<float> ys = GridLines(backdrop.y, backdrop.Max().y, hidden, &Rect::y, &Rect::height);
    const int columns = static_cast<int>(xs.size()) - 1;
    const int rows = static_cast<int>(ys.size()) - 1;
    std::vector<bool> isHidden(static_cast<std::size_t>(columns) * rows);
    for (const Rect& rect : hidden) {
        const int left = LineAt(xs, rect.x);
        const int right = std::min(LineAt(xs, rect.Max().x), columns);
        const int bottom = LineAt(ys, rect.y);
        const int top = std::min(LineAt(ys, rect.Max().y), rows);
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) isHidden[row * columns + column] = true;
        }
    }

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    const auto toLocal = [&backdrop](float x, float y) { return (Vec2(x, y) - backdrop.Min()) / backdrop.Size(); };
    const auto addQuad = [&](Vec2 lower, Vec2 upper) {
        const int start = static_cast<int>(vertices.size());
        // Wound like the whole quad: bottom left, bottom right, top left, top right.
        for (const Vec2& uv : {toLocal(lower.x, lower.y), toLocal(upper.x, lower.y), toLocal(lower.x, upper.y),
                               toLocal(upper.x, upper.y)}) {
            vertices.emplace_back(uv - 0.5f, 0.0f);
            uvs.push_back(uv);
        }
        triangles.insert(triangles.end(), {start, start + 2, start + 1, start + 1, start + 2, start + 3});
    };

    // Runs of shown cells, each grown upward for as long as the next row has the very same run: fewer triangles cost
    // less to set up.
    std::map<std::pair<int, int>, int> open;  // first and last column of a run, and the row it began in
    for (int row = 0; row <= rows; ++row) {
        std::map<std::pair<int, int>, int> continued;
        for (int column = 0; row < rows && column < columns; ++column) {
            if (isHidden[row * columns + column]) continue;
            const int first = column;
            while (column + 1 < columns && !isHidden[row * columns + column + 1]) ++column;
            const auto found = open.find({first, column});
            continued[{first, column}] = found == open.end() ? row : found->second;
            if (found != open.end()) open.erase(found);
        }
        for (const auto& [run, firstRow] : open) {
            addQuad({xs[run.first], ys[firstRow]}, {xs[run.second + 1], ys[row]});
        }
        open = std::move(continued);
    }

    Mesh mesh;
    mesh.name = "Backdrop";
    mesh.SetNormals(std::vector(vertices.size(), -kForward));
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace gobble::game
