/*
 * Turns presses, moves and releases that come at any moment into touches that take one step a
 * frame. Each press adds a stroke, which later events only update; `BeginFrame` drops the strokes
 * already shown as lifted, moves the others on and rebuilds the list of touches.
 */
#include "engine/platform/TouchTracker.h"

#include <algorithm>

namespace gobble {

void TouchTracker::Press(std::int64_t contact, Vec2 position) {
    // A second press means that the release was lost, as happens outside the window.
    if (Stroke* unreleased = FindDown(contact)) unreleased->isReleased = unreleased->isCancelled = true;
    // The start is kept apart from the latest position, so that the first frame shows where the
    // finger landed even if it has moved since.
    _strokes.push_back({.contact = contact, .start = position, .latest = position});
}

void TouchTracker::Move(std::int64_t contact, Vec2 position) {
    if (Stroke* stroke = FindDown(contact)) stroke->latest = position;
}

void TouchTracker::Release(std::int64_t contact, Vec2 position) {
    if (Stroke* stroke = FindDown(contact)) {
        stroke->latest = position;
        stroke->isReleased = true;
    }
}

void TouchTracker::CancelAll() {
    for (Stroke& stroke : _strokes) {
        // A stroke already released keeps its normal end.
        if (!stroke.isReleased) stroke.isReleased = stroke.isCancelled = true;
    }
}

void TouchTracker::BeginFrame() {
    // This comes first, so that a lifted touch has been listed for one frame and its finger number
    // is free again for the presses below.
    std::erase_if(_strokes, [](const Stroke& stroke) { return stroke.touch.IsLifted(); });
    _touches.clear();
    for (Stroke& stroke : _strokes) {
        if (stroke.hasBegun) {
            Advance(stroke);
        } else if (MustWait(stroke)) {
            break;  // later presses wait too, which keeps the touches in the order of their presses
        } else {
            // The number must be chosen before `hasBegun` is set, or the stroke's own default 0
            // would count as taken.
            stroke.touch = {.fingerId = FreeFingerId(), .position = stroke.start};
            stroke.hasBegun = true;
        }
        _touches.push_back(stroke.touch);
    }
}

TouchTracker::Stroke* TouchTracker::FindDown(std::int64_t contact) {
    const auto found = std::ranges::find_if(
        _strokes, [&](const Stroke& stroke) { return stroke.contact == contact && !stroke.isReleased; });
    return found == _strokes.end() ? nullptr : &*found;
}

// Holds back a press whose contact still has an earlier stroke on show, so that one contact never
// has two touches in a frame.
bool TouchTracker::MustWait(const Stroke& stroke) const {
    return std::ranges::any_of(_strokes,
                               [&](const Stroke& other) { return other.hasBegun && other.contact == stroke.contact; });
}

int TouchTracker::FreeFingerId() const {
    // With 0 and 2 in use, this gives 1.
    int id = 0;
    const auto holdsId = [&](const Stroke& stroke) { return stroke.hasBegun && stroke.touch.fingerId == id; };
    while (std::ranges::any_of(_strokes, holdsId)) ++id;
    return id;
}

// A last move is shown before the release, because whoever draws with a finger ignores where it ends.
void TouchTracker::Advance(Stroke& stroke) {
    Touch& touch = stroke.touch;
    // Must be worked out before the position is overwritten at the end.
    touch.delta = stroke.latest - touch.position;
    if (stroke.isCancelled) {
        touch.phase = TouchPhase::Cancelled;
    } else if (stroke.latest != touch.position) {
        touch.phase = TouchPhase::Moved;
    } else {
        // A press at x = 10, a move to 30 and a release there in one gap give Began at 10, Moved
        // by 20, then Ended with no movement.
        touch.phase = stroke.isReleased ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    touch.position = stroke.latest;
}

}  // namespace gobble
