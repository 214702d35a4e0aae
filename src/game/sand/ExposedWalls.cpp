#include "game/sand/ExposedWalls.h"

#include <algorithm>
#include <cstdint>

#include "game/sand/DestructibleTrunk.h"

namespace gobble::game {
namespace {

using Coordinate = ClipperLib::cInt;

// In integer units. Neighbouring blocks round the same crossing of their border a little differently.
constexpr Coordinate kRounding = 20;
constexpr float kSharpestRoundedTip = 0.5f;  // the cosine of the turn; a sharper tip of sand keeps its crease

/// A stretch of outline with the sand on its left.
struct Wall {
    IntPoint from;
    IntPoint to;
    IVec2 cell{0};  // of the block that it belongs to

    Vec2 Normal() const { return glm::normalize(Vec2(to.Y - from.Y, from.X - to.X)); }
};

template <class Visit>
void ForEachWall(const DestructibleBlock& block, Visit visit) {
    for (const Polygon& polygon : block.polygons) {
        IntPoint previous = polygon.back();
        for (const IntPoint& point : polygon) visit(Wall{std::exchange(previous, point), point});
    }
}

/// The step to the cell on the other side, for a wall that lies on its block's border; otherwise zero.
IVec2 BorderSide(const Wall& wall, const DestructibleBlock& block) {
    if (wall.from.X == wall.to.X && wall.to.X == block.LowerCorner().X) return {-1, 0};
    if (wall.from.X == wall.to.X && wall.to.X == block.UpperCorner().X) return {1, 0};
    if (wall.from.Y == wall.to.Y && wall.to.Y == block.LowerCorner().Y) return {0, -1};
    if (wall.from.Y == wall.to.Y && wall.to.Y == block.UpperCorner().Y) return {0, 1};
    return {0, 0};
}

/// Collects the stretches of wall that have no sand before them.
class WallFinder {
public:
    explicit WallFinder(const DestructibleTrunk& piece)
        : _piece(piece), _lastCell(piece.resolutionX - 1, piece.resolutionY - 1) {}

    /// Those of the blocks from `first` up to `end`, row by row.
    std::vector<Wall> Find(IVec2 first, IVec2 end) && {
        for (int j = first.y; j < end.y; ++j) {
            for (int i = first.x; i < end.x; ++i) {
                ForEachWall(_piece.Block({i, j}), [&](const Wall& wall) { Add(wall, {i, j}); });
            }
        }
        return std::move(_exposed);
    }

private:
    void Add(const Wall& wall, IVec2 cell) {
        const IVec2 side = BorderSide(wall, _piece.Block(cell));
        const IVec2 beyond = cell + side;
        const bool hasNeighbour = side != IVec2(0) && glm::clamp(beyond, IVec2(0), _lastCell) == beyond;
        if (hasNeighbour) return AddUncovered(wall, cell, side, _piece.Block(beyond));
        if (wall.from != wall.to) _exposed.push_back({wall.from, wall.to, cell});
    }

    void AddUncovered(const Wall& wall, IVec2 cell, IVec2 side, const DestructibleBlock& neighbour) {
        const IVec2 along(-side.y, side.x);
        const auto distanceTo = [&](const IntPoint& point) {
            return (point.X - wall.from.X) * along.x + (point.Y - wall.from.Y) * along.y;
        };
        const auto pointAt = [&](Coordinate distance) {
            return IntPoint(wall.from.X + distance * along.x, wall.from.Y + distance * along.y);
        };

        // The neighbour's walls on this border run the other way.
        _covers.clear();
        ForEachWall(neighbour, [&](const Wall& other) {
            if (BorderSide(other, neighbour) == -side)
                _covers.emplace_back(distanceTo(other.to), distanceTo(other.from));
        });
        const Coordinate length = distanceTo(wall.to);
        _covers.emplace_back(length, length);
        std::ranges::sort(_covers);

        Coordinate reached = 0;
        for (const auto& [begin, end] : _covers) {
            if (begin > length) break;
            if (begin - reached > kRounding) _exposed.push_back({pointAt(reached), pointAt(begin), cell});
            reached = std::max(reached, end);
        }
    }

    const DestructibleTrunk& _piece;
    IVec2 _lastCell;
    std::vector<Wall> _exposed;
    std::vector<std::pair<Coordinate, Coordinate>> _covers;
};

/// The normals at the two ends of a wall.
struct EndNormals {
    Vec2 from;
    Vec2 to;
};

/// Gives two walls that meet one normal there, unless they form a sharp tip.
void Join(Vec2& before, Vec2& after) {
    const float cosine = glm::dot(before, after);
    const bool isTip = before.x * after.y - before.y * after.x > 0;
    if (isTip && cosine < kSharpestRoundedTip) return;
    const Vec2 mitre = (before + after) / (1 + std::max(cosine, 0.0f));
    if (mitre != Vec2(0)) before = after = mitre;
}

std::vector<EndNormals> SmoothNormals(const std::vector<Wall>& walls) {
    std::vector<EndNormals> normals;
    normals.reserve(walls.size());
    // By the x where they start, and among equals in their order; a wall that is joined is taken out.
    std::vector<std::pair<Coordinate, size_t>> unjoinedByStartX;
    unjoinedByStartX.reserve(walls.size());
    for (const Wall& wall : walls) {
        unjoinedByStartX.emplace_back(wall.from.X, normals.size());
        normals.push_back({wall.Normal(), wall.Normal()});
    }
    std::ranges::sort(unjoinedByStartX);
    std::vector<bool> isJoined(walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
        const IntPoint& end = walls[i].to;
        const auto last = std::ranges::upper_bound(unjoinedByStartX, std::pair(end.X + kRounding, SIZE_MAX));
        const auto next = std::find_if(std::ranges::lower_bound(unjoinedByStartX, std::pair(end.X - kRounding, 0ul)),
                                       last, [&](const auto& entry) {
                                           return entry.second != i && !isJoined[entry.second] &&
                                                  std::abs(walls[entry.second].from.Y - end.Y) <= kRounding;
                                       });
        if (next == last) continue;
        Join(normals[i].to, normals[next->second].from);
        isJoined[next->second] = true;
    }
    return normals;
}

}  // namespace

Mesh BuildExposedWalls(const DestructibleTrunk& piece, float depth, IVec2 first, IVec2 end) {
    const IVec2 around = glm::max(first - 1, IVec2(0));
    const IVec2 aroundEnd = glm::min(end + 1, IVec2(piece.resolutionX, piece.resolutionY));
    std::vector<Wall> walls = WallFinder(piece).Find(around, aroundEnd);
    std::vector<EndNormals> endNormals = SmoothNormals(walls);
    const auto isOwn = [&](const Wall& wall) {
        return glm::all(glm::greaterThanEqual(wall.cell, first)) && glm::all(glm::lessThan(wall.cell, end));
    };
    size_t kept = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        if (!isOwn(walls[i])) continue;
        walls[kept] = walls[i];
        endNormals[kept++] = endNormals[i];
    }
    walls.resize(kept);

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    const auto addEnd = [&](const IntPoint& point, Vec2 normal) {
        const Vec3 onFace = VectorEx::ToVector3f(point);
        vertices.insert(vertices.end(), {onFace, onFace + kForward * depth});
        normals.insert(normals.end(), 2, Vec3(normal, 0));
        uvs.insert(uvs.end(), {Vec2(0, 0), Vec2(0, 1)});
    };
    for (size_t i = 0; i < walls.size(); ++i) {
        const int front = static_cast<int>(vertices.size());
        addEnd(walls[i].from, endNormals[i].from);
        addEnd(walls[i].to, endNormals[i].to);
        triangles.insert(triangles.end(), {front, front + 2, front + 1, front + 2, front + 3, front + 1});
    }

    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace gobble::game
