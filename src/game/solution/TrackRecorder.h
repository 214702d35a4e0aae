#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/solution/TrackItem.h"

namespace gobble::game {

class SolutionController;

/// Turns the designer's strokes into the tracks of a level's solution.
class TrackRecorder final : public Component {
public:
    /// The recorder writes into the controller's track list.
    void Initialize(SolutionController& owner);
    void RecordNewPosition(Vec2 point);
    /// The stroke so far becomes the track at this index, reused or appended; nothing if the stroke is empty.
    std::optional<TrackItem> RecordNewTrack(int trackIndex);
    void Clear();

    const std::vector<Vec2>& Stroke() const { return _curRecPositionsList; }

private:
    Ref<SolutionController> _owner;
    std::vector<Vec2> _curRecPositionsList;

    SCENE_FIELDS(TrackRecorder)
};

}  // namespace gobble::game
