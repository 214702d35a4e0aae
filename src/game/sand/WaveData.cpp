/*
 * Lays out circles along the sides and the long axis of a rectangle, working from half its size so
 * that all centers are relative to its middle. WavesFor appends the side rows first and the center
 * row after them. Both kinds of row get their positions from Steps, which spaces them by radius
 * times StepFactor and refuses a spacing that would make a row endless or huge.
 */
#include "game/sand/WaveData.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble::game {
namespace {

constexpr int kCenterSegmentCount = 20;
constexpr float kMostWavesInRow = 10000;

}  // namespace

std::vector<WaveData::Wave> WaveData::WavesFor(Vec2 size) const {
    std::vector<Wave> waves;
    if (SideWaves) AddSideWaves(size / 2.0f, waves);
    if (CenterWaves) AddCenterWaves(size / 2.0f, waves);
    return waves;
}

void WaveData::OnValidate() const {
    // Written as a negated comparison so that not-a-number is refused as well.
    if (!(StepFactor > 0)) throw ArgumentError("StepFactor must be above 0");
    if (SideWaves && !(HoleRadius > 0)) throw ArgumentError("HoleRadius must be above 0");
}

void WaveData::AddSideWaves(Vec2 half, std::vector<Wave>& waves) const {
    // Side rows are drawn in from the edge by OffsetInside, but still run the full length of the
    // side.
    const Vec2 inner = half - OffsetInside;
    const auto addRow = [&](Vec2 middle, Vec2 along) {
        const float reach = glm::dot(half, along);
        // With the default radius of 1.3, a side 4 long runs from -2 to 2 and gets centers at -2,
        // -0.7, 0.6 and 1.9.
        for (const float step : Steps(-reach, reach, HoleRadius)) {
            waves.push_back({middle + along * step, HoleRadius, SegmentCount});
        }
    };
    if (Up) addRow({0, inner.y}, kRight);
    if (Right) addRow({inner.x, 0}, kUp);
    if (Down) addRow({0, -inner.y}, kRight);
    if (Left) addRow({-inner.x, 0}, kUp);
}

void WaveData::AddCenterWaves(Vec2 half, std::vector<Wave>& waves) const {
    // Half the shorter side, slightly enlarged because AddToDiametr is spread over both ends of
    // the diameter.
    const float radius = std::min(half.x, half.y) + AddToDiametr / 2;
    const Vec2 along = half.x >= half.y ? kRight : kUp;
    const float reach = glm::dot(half, along);
    // Stops a radius short of the far end. A 6 by 2 hole has radius 1.06, so centers run from -3
    // in steps of 1.06 up to 1.24.
    for (const float step : Steps(-reach, reach - radius, radius)) {
        waves.push_back({along * step, radius, kCenterSegmentCount});
    }
}

std::vector<float> WaveData::Steps(float from, float to, float radius) const {
    const float spacing = radius * StepFactor;
    // The limit also keeps the spacing large enough, relative to the row, for each float addition
    // to move on. A `to` below `from` passes and gives an empty row.
    if (!(spacing > 0) || !((to - from) / spacing < kMostWavesInRow)) {
        throw DataError(fmt::format("{}: waves cannot be {} apart", GetObject().Path(), spacing));
    }
    std::vector<float> steps;
    for (float step = from; step <= to; step += spacing) steps.push_back(step);
    return steps;
}

}  // namespace gobble::game
