/*
 * Replays a solution track by track: a ring waits at a point, and while the finger stays on it,
 * each frame moves it along the track and erases the stretch behind it. Initialize must come
 * before Play, which waits for the track's delay and then lets OnFrame work. OnFrame moves on
 * through Advance and MoveTarget until the index passes the last point. EndTrack then starts the
 * next track or calls Deactivate. Timed actions on scene objects are scheduled at the start and
 * the end of each track.
 */
#include "game/solution/SolutionPlayer.h"

#include "engine/motion/Rotator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/level/LevelControlManager.h"
#include "game/sand/BaseEraser.h"
#include "game/sand/IFingerEraser.h"
#include "game/sand/TouchUtility.h"
#include "game/screens/BaseButton.h"
#include "game/shell/Delay.h"
#include "game/solution/TrackIndicator.h"

namespace gobble::game {
namespace {

// Serves both as the shortest usable length and as the smallest z share of a direction that still
// counts as meeting the level's plane.
constexpr float kLeastDistance = 0.00001f;
constexpr float kRingTurn = 90;  // degrees between the ring's art and the way it points

void HaltBody(RigidBody& body) {
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

}  // namespace

void SolutionPlayer::Initialize(const std::vector<TrackItem>& trackList, TrackIndicator& indicator) {
    _trackList = trackList;
    _indicator = indicator;
    _eraser = LevelControlManager::Get<BaseEraser>();
    if (const Ref<IFingerEraser> finger = LevelControlManager::Get<IFingerEraser>()) {
        _holeRadius = finger->EraserHoleRadius();
        _segmentCount = finger->SegmentCount();
    }
    indicator.SetLineWidth(2 * _holeRadius);
    _mainCamera = Camera::Main();
    _cameraZPos = _mainCamera ? _mainCamera->GetTransform().Position().z : 0;
    _curTrackIndex = 0;
    _curPositionIndex = 0;
    // The ring stays hidden until Play has waited out the first track's delay.
    if (_ring) _ring->GetObject().SetActive(false);
    _initialized = true;
}

SolutionPlayer& SolutionPlayer::OnCallbackAllOver(Action callback) {
    _callbackOnAllEnd = std::move(callback);
    return *this;
}

SolutionPlayer& SolutionPlayer::OnCallbacTrackOver(Action callback) {
    _callbackOnTrackEnd = std::move(callback);
    return *this;
}

// Sets the scene up for the replay. Bodies, rotators and positions change at once, without a
// tween; removals alone wait for their own delay.
void SolutionPlayer::ActionsOnActivate() {
    for (const RigidbodyActionItem& item : RigidbodyOnActivate) ApplyBody(item.Rigidbody, item.Type);
    for (const RotatorActionItem& item : RotatorOnActivate) ApplyRotator(item.Rotator, item.Type);
    for (const PositionChandeItem& item : PositionChangeOnActivate) {
        if (!item.TargetObject) continue;
        Transform& target = item.TargetObject->GetTransform();
        if (const Ref<RigidBody> body = item.TargetObject->GetComponent<RigidBody>()) {
            // The body is brought to rest and made kinematic, so that physics doesn't carry it
            // away from its new place.
            HaltBody(*body);
            body->SetKinematic(true);
        }
        target.SetPosition({item.EndPosition, target.Position().z});
    }
    for (const DestroyObjectItem& item : DestroyObjectOnActivate) {
        Delay::Second(*this, item.Delay, [item] { ApplyRemoval(item); });
    }
}

void SolutionPlayer::Play() {
    if (_curTrackIndex >= static_cast<int>(_trackList.size())) return Deactivate();
    // The track's own delay counts only above the common minimum; a shorter one is raised to
    // kLeastStartDelay.
    const float wait = std::max(_trackList[_curTrackIndex].startDelay, TrackItem::kLeastStartDelay);
    Delay::Second(*this, wait, [this] {
        const TrackItem& track = _trackList[_curTrackIndex];
        _playing = true;
        _curTrackPoints = track.positions;
        _lastPosition = _curTrackPoints.empty() ? Vec2(0) : _curTrackPoints.front();
        _curPositionIndex = 0;
        _trackPointsCount = static_cast<int>(_curTrackPoints.size());
        _indicator->ShowTrack(_curTrackPoints);
        if (_ring) _ring->GetObject().SetActive(true);
        // Puts the ring on the first point without erasing, as there is no stretch behind it yet.
        // The points, their count and the index have to be set before this call.
        MoveTarget(/*withErasing=*/false);
        ScheduleActions(track, StartActionMoment::OnStart);
    });
}

void SolutionPlayer::Deactivate() {
    // Runs while the track state is still in place. Afterwards _initialized is false, so OnFrame
    // does nothing until Initialize is called again.
    RunOnce(_callbackOnAllEnd);
    _callbackOnTrackEnd = nullptr;
    _initialized = false;
    _playing = false;
    _curTrackIndex = 0;
    _curPositionIndex = 0;
}

void SolutionPlayer::OnFrame() {
    if (!_initialized || !_playing) return;
    Vec2 touch(0);
    if (!_isAutoTest) {
        // A held button is no lead, as it is no stroke.
        if (!TouchUtility::Enabled || BaseButton::IsButtonDown || TouchUtility::TouchCount() == 0 || !_mainCamera)
            return;
        // The depth is the camera's distance to the plane z = 0: a camera at z = -10 gives 10.
        touch = Vec2(_mainCamera->ScreenToWorld({TouchUtility::GetTouch(0).position, -_cameraZPos}));
    }
    if (!_isAutoTest && !IsTouchOnRing(touch)) {
        // A finger off the ring halts the erasing and leaves the index alone, so the replay goes
        // on from the same point when the finger returns.
        if (_eraser) _eraser->Stop();
        return;
    }
    if (_curPositionIndex < _trackPointsCount - 1) {
        Advance();
    } else {
        // The last point has been reached on an earlier frame. With 3 points the index goes from 2
        // to 3, and MoveTarget sees it past the end and closes the track.
        ++_curPositionIndex;
        MoveTarget(/*withErasing=*/true);
    }
}

bool SolutionPlayer::IsTouchOnRing(Vec2 touch) {
    if (!_ring) return false;
    // The ring may lie off the level's plane, so it is compared where the camera sees it on that
    // plane, the same plane that the touch is projected onto. The arrow, if there is one, is a
    // second target with the same radius.
    const Vec3 ring = OnLevelPlane(_ring->Position());
    if (_ringCenter) _ringCenter->SetPosition({Vec2(ring), 0});
    if (glm::distance(touch, Vec2(ring)) < _targetRadius) return true;
    return _arrow && glm::distance(touch, Vec2(OnLevelPlane(_arrow->Position()))) < _targetRadius;
}

Vec3 SolutionPlayer::OnLevelPlane(Vec3 world) const {
    const Vec3 camera = _mainCamera ? _mainCamera->GetTransform().Position() : Vec3(0);
    const Vec3 way = world - camera;
    const float length = glm::length(way);
    const Vec3 direction = length > kLeastDistance ? way / length : Vec3(0);
    if (std::abs(direction.z) <= kLeastDistance) return world;  // a ray along the plane never meets it
    // Follows the ray from the camera through the point down to z = 0. With the camera at (0, 0,
    // -10), a point at (1, 0, -5) lies halfway and lands on (2, 0, 0).
    return camera + direction * (-camera.z / direction.z);
}

void SolutionPlayer::Advance() {
    float covered = 0;
    // Takes at least one step and goes on until the steps add up to the least distance or the last
    // point is reached. With 0.1 asked for and points 0.04 apart, the sums are 0.04, 0.08 and
    // 0.12, so it moves three points.
    while (_curPositionIndex < _trackPointsCount - 1) {
        covered += glm::distance(_curTrackPoints[_curPositionIndex], _curTrackPoints[_curPositionIndex + 1]);
        _indicator->RemoveMissedStepPoints(_curPositionIndex);
        ++_curPositionIndex;
        if (covered >= _minDistBetweenPoints) break;
    }
    MoveTarget(/*withErasing=*/true);
}

void SolutionPlayer::MoveTarget(bool withErasing) {
    // Must come before the point is read, since OnFrame lets the index run one past the end on
    // purpose.
    if (_curPositionIndex >= _trackPointsCount) return EndTrack();
    const Vec2 point = _curTrackPoints[_curPositionIndex];
    if (_ring) {
        if (const Ref<Transform> target = _indicator->StepPointTarget()) {
            const Vec3 aim = target->Position();
            // Turns the ring towards the next step point: one straight to the right gives 0 + 90
            // degrees, one straight above 90 + 90.
            _ring->SetEulerAngles({0, 0, glm::degrees(std::atan2(aim.y - point.y, aim.x - point.x)) + kRingTurn});
        }
        _ring->SetPosition({point, _ring->Position().z});
    }
    _indicator->UpdateTrack(_curPositionIndex);
    if (withErasing && _eraser) {
        // One straight hole from the last place to the new one; points that Advance passed in
        // between don't bend it. _lastPosition may therefore change only after this call.
        _eraser->CreateGuidedLongHole(_lastPosition, point, _holeRadius, _segmentCount);
    }
    _lastPosition = point;
}

void SolutionPlayer::EndTrack() {
    // Has to read the track before the index moves on.
    ScheduleActions(_trackList[_curTrackIndex], StartActionMoment::OnEnd);
    _indicator->Clear();
    if (_ring) _ring->GetObject().SetActive(false);
    // Keeps OnFrame idle during the next track's start delay.
    _playing = false;
    // Runs after the last track as well, ahead of the callback for the whole replay. It is kept
    // for the next track and dropped in Deactivate.
    if (_callbackOnTrackEnd) _callbackOnTrackEnd();
    ++_curTrackIndex;
    if (_curTrackIndex < static_cast<int>(_trackList.size())) {
        Play();
    } else {
        Deactivate();
    }
}

void SolutionPlayer::ScheduleActions(const TrackItem& track, StartActionMoment moment) {
    for (const RotatorActionItem& item : track.RotatorAction) {
        if (item.Time != moment) continue;
        // The item is captured by copy because the action runs after this loop has ended; with a
        // long delay it can fall into a later track.
        Delay::Second(*this, item.Delay, [item] { ApplyRotator(item.Rotator, item.Type); });
    }
    for (const RigidbodyActionItem& item : track.RigidbodyAction) {
        if (item.Time != moment) continue;
        Delay::Second(*this, item.Delay, [item] { ApplyBody(item.Rigidbody, item.Type); });
    }
    for (const PositionChandeItem& item : track.PositionChangeAction) {
        if (item.ActionMoment != moment) continue;
        Delay::Second(*this, item.Delay, [this, item] { MoveObject(item); });
    }
    for (const ActionStatustItem& item : track.ActionStatus) {
        if (item.ActionMoment != moment) continue;
        Delay::Second(*this, item.Delay, [item] { ApplyStatus(item); });
    }
    for (const DestroyObjectItem& item : track.DestroyObject) {
        if (item.ActionMoment != moment) continue;
        Delay::Second(*this, item.Delay, [item] { ApplyRemoval(item); });
    }
}

void SolutionPlayer::ApplyBody(const Ref<RigidBody>& body, RigidbodyActionType type) {
    // Static makes the body kinematic; other types hand it back to physics.
    if (body) body->SetKinematic(type == RigidbodyActionType::Static);
}

void SolutionPlayer::ApplyRotator(const Ref<Rotator>& rotator, RotatorActionType type) {
    if (rotator) rotator->SetEnabled(type == RotatorActionType::Play);
}

void SolutionPlayer::ApplyStatus(const ActionStatustItem& item) {
    if (!item.PausableObject) return;
    // Reaches each pausable component on the object, not just the first. A status other than Pause
    // or Resume changes nothing.
    for (const Ref<IPausableObject>& mechanism : item.PausableObject->GetComponents<IPausableObject>()) {
        if (item.Status == ActionStatus::Pause) mechanism->Pause();
        if (item.Status == ActionStatus::Resume) mechanism->Resume();
    }
}

void SolutionPlayer::ApplyRemoval(const DestroyObjectItem& item) {
    if (item.TargetObject) {
        // Switched off before it is destroyed, so that it stops taking part whenever the
        // destruction takes effect. An item may name an object, a component or both.
        item.TargetObject->SetActive(false);
        item.TargetObject->Destroy();
    }
    if (item.TargetComponent) {
        item.TargetComponent->SetEnabled(false);
        item.TargetComponent->Destroy();
    }
}

void SolutionPlayer::MoveObject(const PositionChandeItem& item) {
    if (!item.TargetObject) return;
    const Ref<SceneObject> target = item.TargetObject;
    const Ref<RigidBody> body = target->GetComponent<RigidBody>();
    if (body) {
        HaltBody(*body);
        // Kinematic for the length of the tween, or physics would pull against the movement.
        body->SetKinematic(true);
    }
    const Vec3 end(item.EndPosition, target->GetTransform().Position().z);
    Tween::Move(target->GetTransform(), end, item.MoveSecond).With(Ease::OutFlash).Then(this, [target, body, item] {
        // The object may have been removed while it moved, for instance by a removal action of the
        // same track.
        if (!target) return;
        target->GetTransform().SetPosition({item.EndPosition, 0});
        if (!body) return;
        body->SetKinematic(item.BodyOnEnd == RigidbodyActionType::Static);
        // Halted once more after its type is set, so that a body given back to physics starts from
        // rest.
        HaltBody(*body);
    });
}

}  // namespace gobble::game
