/*
 * Shows a track as a thinned line plus evenly spaced markers, then wears both away as the track is
 * followed. ShowTrack computes the marker spots before it clones the markers, and ties the markers
 * to track points last, because that step fills in the items made with the clones. UpdateTrack and
 * RemoveMissedStepPoints then work with indices into the stored copy of the track, and Clear ends
 * the cycle by destroying the scene objects.
 */
#include "game/solution/TrackIndicator.h"

#include <limits>

#include "engine/core/Error.h"
#include "engine/render/LineRenderer.h"

namespace gobble::game {
namespace {

constexpr float kLeastLength = 0.00001f;
constexpr int kFirstMarkerRun = 10;  // the first marker may lie on a point that the track comes back to

}  // namespace

// Both values are divisors later on, and a line step of 0 would also keep CreateLine's loop from
// advancing.
void TrackIndicator::OnValidate() const {
    if (_visualStepTrajectory < 1) throw DataError("visualStepTrajectory must be at least 1");
    if (_stepPointsValue <= 0) throw DataError("stepPointsValue must be above 0");
}

void TrackIndicator::ShowTrack(const std::vector<Vec2>& trackPositions) {
    _stepIndexatorItems.clear();
    _trackPositions = trackPositions;
    _trackCount = static_cast<int>(_trackPositions.size());
    _stepPositions.clear();
    _stepPoints.clear();
    // UpdateTrack ignores an index that is not above this one, so a value left from the previous
    // track would freeze the new line.
    _curTrackIndex = 0;
    _stepPositions = StepPositions(_trackPositions, _stepPointsValue);
    CreateMarkers();
    CreateLine();
    AssignMarkers();
}

// Lays a marker at each full spacing measured straight from the last one; nearer points add none
// and leave the anchor in place. With spacing 0.75 and a track from (0, 0) to (2, 0), floor(2 /
// 0.75) = 2 gives x = 0, 0.75 and 1.5. The last is then moved to the track's end at 2, and
// SpaceEvenly turns that into 0, 1, 2.
std::vector<Vec2> TrackIndicator::StepPositions(const std::vector<Vec2>& track, float spacing) {
    if (track.empty()) return {};
    std::vector<Vec2> positions{track.front()};
    Vec2 anchor = track.front();
    for (size_t i = 1; i < track.size(); ++i) {
        const Vec2 way = track[i] - anchor;
        const float length = glm::length(way);
        const int count = static_cast<int>(std::floor(length / spacing));
        const Vec2 direction = length > kLeastLength ? way / length : Vec2(0);
        const Vec2 from = anchor;
        for (int k = 1; k <= count; ++k) {
            anchor = from + static_cast<float>(k) * spacing * direction;
            positions.push_back(anchor);
        }
    }
    positions.back() = track.back();
    return SpaceEvenly(positions);
}

// Emits a point whenever the distance since the last one reaches total / (count - 1), with
// `carried` taking the remainder across a corner. For x = 0, 0.75, 2 the step is 1: the first
// segment leaves 0.75, so the next point falls 0.25 into the second, at x = 1.
std::vector<Vec2> TrackIndicator::SpaceEvenly(const std::vector<Vec2>& positions) {
    if (positions.size() < 2) return positions;
    float total = 0;
    for (size_t i = 1; i < positions.size(); ++i) total += glm::distance(positions[i - 1], positions[i]);
    const float step = total / static_cast<float>(positions.size() - 1);

    std::vector<Vec2> spaced{positions.front()};
    float carried = 0;  // since the last emitted point
    for (size_t i = 1; i < positions.size() && step > 0; ++i) {
        const Vec2 from = positions[i - 1];
        const float length = glm::distance(from, positions[i]);
        float along = 0;  // of this segment, at the last emitted point or its start
        while (carried + (length - along) >= step && spaced.size() < positions.size()) {
            along += step - carried;
            carried = 0;
            const float factor = length > 0 ? std::clamp(along / length, 0.0f, 1.0f) : 1.0f;
            spaced.push_back(glm::mix(from, positions[i], factor));
        }
        carried += length - along;
    }
    // Rounding can leave the walk just short of its last step, so the end point is added here.
    if (spaced.size() < positions.size()) spaced.push_back(positions.back());
    return spaced;
}

void TrackIndicator::CreateMarkers() {
    const float z = _stepPointTemplate ? _stepPointTemplate->LocalPosition().z : 0;
    for (size_t i = 0; i < _stepPositions.size(); ++i) {
        Ref<Transform> marker;
        if (_stepPointTemplate) {
            marker = _stepPointTemplate->GetObject().Clone(_stepParent)->GetTransform();
            marker->GetObject().name = fmt::format("StepPoint {}", i);
            marker->SetPosition({_stepPositions[i], 0});
            marker->SetRotation(Quat(1, 0, 0, 0));
            Vec3 local = marker->LocalPosition();
            local.z = z;
            marker->SetLocalPosition(local);
            marker->GetObject().SetActive(true);
        }
        _stepPoints.push_back(marker);
        _stepIndexatorItems.push_back({marker, _stepPositions[i], -1});
    }
    if (_stepPoints.empty()) {
        _stepPointTarget = nullptr;
    } else {
        _stepPointTarget = _stepPoints.size() > 1 ? _stepPoints[1] : _stepPoints[0];
    }
}

void TrackIndicator::CreateLine() {
    if (!_lineTemplate) return;
    _lineRenderer = Instantiate(*_lineTemplate, GetTransform());
    _lineRenderer->GetObject().SetActive(true);
    _lineRenderer->startWidth = _lineRendererWidth;
    _lineRenderer->endWidth = _lineRendererWidth;
    _lineRenderer->startColor = _lineRenderer->startColor.WithAlpha(_lineAlphaValue);
    _lineRenderer->endColor = _lineRenderer->endColor.WithAlpha(_lineAlphaValue);
    std::vector<Vec3>& vertices = _lineRenderer->points;
    vertices.clear();
    for (int i = 0; i < _trackCount; i += _visualStepTrajectory) vertices.emplace_back(_trackPositions[i], 0);
    if (!vertices.empty()) vertices.back() = Vec3(_trackPositions.back(), 0);
}

// Ties a marker to the track point where its distance stops falling. Each scan resumes where the
// last successful one stopped, which keeps markers in order on a track that crosses itself. With
// points at x = 0, 0.25, 0.5, 0.75 and a marker at 0.5 scanned from index 1, the distances 0.25,
// 0, 0.25 give index 2, and the next scan starts at 3. If the distance never grows again before
// the track runs out, the index stays -1.
void TrackIndicator::AssignMarkers() {
    size_t scanStart = 0;
    for (size_t m = 0; m < _stepIndexatorItems.size(); ++m) {
        StepIndexatorItem& item = _stepIndexatorItems[m];
        float least = std::numeric_limits<float>::max();
        int run = 0;
        for (size_t j = scanStart; j < _trackPositions.size(); ++j) {
            const float distance = glm::distance(_trackPositions[j], item.Position);
            if (distance < least) {
                least = distance;
                run = m == 0 ? kFirstMarkerRun : run + 1;
            } else if (run >= 2 && distance > least) {
                item.TrackPositionIndex = static_cast<int>(j) - 1;
                scanStart = j;
                break;
            }
        }
    }
}

void TrackIndicator::UpdateTrack(int trackIndex) {
    if (_curTrackIndex >= trackIndex) return;
    if (_lineRenderer) {
        std::vector<Vec3>& vertices = _lineRenderer->points;
        // Counts the line vertices passed. With a step of 5, going from point 3 to 11 gives 2 - 0:
        // the vertices of points 0 and 5 go, and that of point 10 is moved to 11.
        int trim = trackIndex / _visualStepTrajectory - _curTrackIndex / _visualStepTrajectory;
        if (trim >= 1 && vertices.size() >= 3) {
            trim = std::min(trim, static_cast<int>(vertices.size()));
            vertices.erase(vertices.begin(), vertices.begin() + trim);
        }
        if (!vertices.empty() && trackIndex < _trackCount) vertices[0] = Vec3(_trackPositions[trackIndex], 0);
    }
    _curTrackIndex = trackIndex;
}

// Acts only when the index is exactly that of a marker. Passing marker 0 hides markers 0 and 1 and
// makes 2 the target, which becomes null when no marker is that far ahead.
void TrackIndicator::RemoveMissedStepPoints(int posTrackInd) {
    const auto passed =
        std::find_if(_stepIndexatorItems.begin(), _stepIndexatorItems.end(),
                     [&](const StepIndexatorItem& item) { return item.TrackPositionIndex == posTrackInd; });
    if (passed == _stepIndexatorItems.end()) return;
    const size_t index = passed - _stepIndexatorItems.begin();
    for (size_t i = index; i < std::min(index + 2, _stepIndexatorItems.size()); ++i) {
        if (_stepIndexatorItems[i].StepObject) _stepIndexatorItems[i].StepObject->GetObject().SetActive(false);
    }
    _stepPointTarget = index + 2 < _stepPoints.size() ? _stepPoints[index + 2] : nullptr;
}

void TrackIndicator::Clear() {
    _stepIndexatorItems.clear();
    _stepPositions.clear();
    _trackPositions.clear();
    _trackCount = 0;
    for (const Ref<Transform>& marker : _stepPoints) {
        if (marker) marker->GetObject().Destroy();
    }
    _stepPoints.clear();
    if (_stepParent) {
        for (const Ref<Transform>& child : _stepParent->Children()) child->GetObject().Destroy();
    }
    if (_lineRenderer) _lineRenderer->GetObject().Destroy();
    _lineRenderer = nullptr;
    _stepPointTarget = nullptr;
}

}  // namespace gobble::game
