/*
 * Collects a stroke point by point and copies it into the controller's track list, at an index
 * that the caller picks.
 */
#include "game/solution/TrackRecorder.h"

#include "game/solution/SolutionController.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

void TrackRecorder::Initialize(SolutionController& owner) {
    mox::Jot::Log("TrackRecorder Initialize");
    _owner = owner;
    _curRecPositionsList.clear();
}

void TrackRecorder::RecordNewPosition(Vec2 point) {
    mox::Jot::Log(fmt::format("TrackRecorder RecordNewPosition: ({:.2f}, {:.2f})", point.x, point.y));
    _curRecPositionsList.push_back(point);
}

std::optional<TrackItem> TrackRecorder::RecordNewTrack(int trackIndex) {
    mox::Jot::Log("TrackRecorder RecordNewTrack");
    if (_curRecPositionsList.empty() || !_owner || trackIndex < 0) return std::nullopt;
    std::vector<TrackItem>& tracks = _owner->TrackList();
    if (trackIndex >= static_cast<int>(tracks.size())) {
        // A gap is filled with default tracks: index 3 on a list of one also creates 1 and 2,
        // without positions.
        tracks.resize(trackIndex + 1);
    }
    TrackItem& track = tracks[trackIndex];
    // Actions already set on a reused track stay. The stroke is kept as well, so without Clear the
    // next one would continue it.
    track.positions = _curRecPositionsList;
    track.name = fmt::format("TRACK {} -----", trackIndex + 1);
    if (track.startDelay == 0) track.startDelay = TrackItem::kLeastStartDelay;
    return track;
}

void TrackRecorder::Clear() {
    mox::Jot::Log("TrackRecorder Clear");
    _curRecPositionsList.clear();
}

}  // namespace gobble::game
