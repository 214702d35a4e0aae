#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class LineRenderer;
}

namespace gobble::game {

/// One step marker of a shown track.
struct StepIndexatorItem {
    Ref<Transform> StepObject;
    Vec2 Position{0.0f};
    int TrackPositionIndex = -1;  // the track point that the marker stands for; -1 for none
};

/// Draws the track that is being followed: a line through it that shrinks from its start, and evenly spaced step
/// markers that vanish as they are passed.
class TrackIndicator final : public Component {
public:
    /// The marker to point at next; empty once none is left ahead.
    Ref<Transform> StepPointTarget() const { return _stepPointTarget; }

    float LineWidth() const { return _lineRendererWidth; }
    void SetLineWidth(float width) { _lineRendererWidth = width; }

    /// The previous track must have been cleared.
    void ShowTrack(const std::vector<Vec2>& trackPositions);
    /// The ring has reached this point of the track: the line now begins there.
    void UpdateTrack(int trackIndex);
    /// The ring has passed this point of the track.
    void RemoveMissedStepPoints(int posTrackInd);
    void Clear();

    const std::vector<StepIndexatorItem>& StepItems() const { return _stepIndexatorItems; }
    Ref<LineRenderer> Line() const { return _lineRenderer; }

    /// Markers every `spacing` along the polyline, then spread evenly over it.
    static std::vector<Vec2> StepPositions(const std::vector<Vec2>& track, float spacing);
    /// The points of a polyline at equal distances along it, as many as it has.
    static std::vector<Vec2> SpaceEvenly(const std::vector<Vec2>& positions);

private:
    void OnValidate() const override;

    void CreateMarkers();
    void CreateLine();
    void AssignMarkers();

    Ref<Transform> _stepPointTemplate;
    Ref<Transform> _stepParent;
    Ref<LineRenderer> _lineTemplate;
    float _stepPointsValue = 0.75f;  // world units between markers
    float _lineAlphaValue = 0.9f;
    int _visualStepTrajectory = 5;  // the line takes every n-th point of the track

    Ref<Transform> _stepPointTarget;
    Ref<LineRenderer> _lineRenderer;
    float _lineRendererWidth = 1;
    std::vector<Vec2> _stepPositions;
    std::vector<Vec2> _trackPositions;
    int _curTrackIndex = 0;
    std::vector<Ref<Transform>> _stepPoints;
    int _trackCount = 0;
    std::vector<StepIndexatorItem> _stepIndexatorItems;

    SCENE_FIELDS(TrackIndicator, _stepPointTemplate, _stepParent, _lineTemplate, _stepPointsValue, _lineAlphaValue,
                 _visualStepTrajectory)
};

}  // namespace gobble::game
