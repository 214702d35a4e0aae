#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/Input.h"

namespace gobble {

/// Turns raw reports of fingers into each frame's touches, letting every finger take one step a frame.
class TouchTracker {
public:
    void Press(std::int64_t contact, Vec2 position);
    /// Ignored for a contact that is not down, as is `Release`.
    void Move(std::int64_t contact, Vec2 position);
    void Release(std::int64_t contact, Vec2 position);
    void CancelAll();

    void BeginFrame();
    std::span<const Touch> Touches() const { return _touches; }

private:
    /// One finger from press to release. Reports may be ahead of what the frames have shown.
    struct Stroke {
        std::int64_t contact;
        Vec2 start;
        Vec2 latest;
        bool isReleased = false;
        bool isCancelled = false;
        bool hasBegun = false;
        Touch touch = {};
    };

    Stroke* FindDown(std::int64_t contact);
    bool MustWait(const Stroke& stroke) const;
    int FreeFingerId() const;
    static void Advance(Stroke& stroke);

    std::vector<Stroke> _strokes;  // in order of their presses
    std::vector<Touch> _touches;
};

}  // namespace gobble
