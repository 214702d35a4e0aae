#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/solution/TrackItem.h"

namespace gobble {
class Camera;
}

namespace gobble::game {

class BaseEraser;
class TrackIndicator;

/// Guides the finger along a level's solution: a ring waits on the track, and runs along it, erasing behind itself,
/// while the finger stays on it. With auto-test it runs by itself.
class SolutionPlayer final : public Component {
public:
    bool Initialized() const { return _initialized; }
    bool Playing() const { return _playing; }
    int CurrentTrackIndex() const { return _curTrackIndex; }
    int CurrentPositionIndex() const { return _curPositionIndex; }
    Ref<Transform> Ring() const { return _ring; }

    void Initialize(const std::vector<TrackItem>& trackList, TrackIndicator& indicator);
    SolutionPlayer& OnCallbackAllOver(Action callback);
    SolutionPlayer& OnCallbacTrackOver(Action callback);
    void SetAutoTest(bool isAutoTest) { _isAutoTest = isAutoTest; }
    void SetMinDistBetweenPoints(float distance) { _minDistBetweenPoints = distance; }

    /// The set-up that the level needs before its first track.
    void ActionsOnActivate();
    /// Starts the current track after its delay.
    void Play();
    void Deactivate();

    // Run on their own and at the moments of a track; public for the tests of each kind.
    static void ApplyBody(const Ref<RigidBody>& body, RigidbodyActionType type);
    static void ApplyRotator(const Ref<Rotator>& rotator, RotatorActionType type);
    static void ApplyStatus(const ActionStatustItem& item);
    static void ApplyRemoval(const DestroyObjectItem& item);

private:
    void OnFrame() override;

    bool IsTouchOnRing(Vec2 touch);
    Vec3 OnLevelPlane(Vec3 world) const;
    void Advance();
    void MoveTarget(bool withErasing);
    void EndTrack();
    void ScheduleActions(const TrackItem& track, StartActionMoment moment);
    void MoveObject(const PositionChandeItem& item);

    Ref<Transform> _ring;
    Ref<Transform> _ringCenter;
    Ref<Transform> _arrow;
    float _targetRadius = 1.2f;  // world units from the ring or its arrow within which a finger leads it
    std::vector<RigidbodyActionItem> RigidbodyOnActivate;
    std::vector<RotatorActionItem> RotatorOnActivate;
    std::vector<PositionChandeItem> PositionChangeOnActivate;
    std::vector<DestroyObjectItem> DestroyObjectOnActivate;

    std::vector<TrackItem> _trackList;
    Ref<TrackIndicator> _indicator;
    Ref<BaseEraser> _eraser;
    std::vector<Vec2> _curTrackPoints;
    int _curTrackIndex = 0;
    int _curPositionIndex = 0;
    int _trackPointsCount = 0;
    Ref<Camera> _mainCamera;
    float _cameraZPos = 0;
    float _holeRadius = 0.5f;
    int _segmentCount = 20;
    bool _isAutoTest = false;
    float _minDistBetweenPoints = 0.1f;
    Vec2 _lastPosition{0.0f};
    Action _callbackOnAllEnd;
    Action _callbackOnTrackEnd;
    bool _initialized = false;
    bool _playing = false;

    SCENE_FIELDS(SolutionPlayer, _ring, _ringCenter, _arrow, _targetRadius, RigidbodyOnActivate, RotatorOnActivate,
                 PositionChangeOnActivate, DestroyObjectOnActivate)
};

}  // namespace gobble::game
