#pragma once

#include "engine/core/Math.h"

namespace gobble::mox {

/// Rectangle arithmetic; every operation returns a new rectangle or an answer.
class RectExtension {
public:
    /// The smallest rectangle that holds both.
    static Rect Add(const Rect& a, const Rect& b);

    static Rect Expand(const Rect& rect, float amount) { return Expand(rect, amount, amount); }
    static Rect Expand(const Rect& rect, float x, float y) { return Shift(rect, -x, -y, 2.0f * x, 2.0f * y); }
    static Rect Contract(const Rect& rect, float amount) { return Expand(rect, -amount); }
    static Rect Contract(const Rect& rect, float x, float y) { return Expand(rect, -x, -y); }

    /// Scales the size in proportion until it just fits; the corner stays.
    static Rect Fit(const Rect& rect, float width, float height, bool shrinkOnly = true);

    /// With `full`, `inner` may touch every edge but the right one. Without it, any true overlap will do.
    static bool Includes(const Rect& outer, const Rect& inner, bool full = true);
    /// An overlap thinner than 0.001 counts as none, and none leaves `intersection` all zero.
    static bool Intersects(const Rect& a, const Rect& b, Rect& intersection);

    static Rect Shift(const Rect& rect, float x, float y, float width, float height);
    static Rect ShiftX(const Rect& rect, float x) { return Shift(rect, x, 0.0f, 0.0f, 0.0f); }
    static Rect ShiftY(const Rect& rect, float y) { return Shift(rect, 0.0f, y, 0.0f, 0.0f); }
    static Rect ShiftXAndResize(const Rect& rect, float x) { return Shift(rect, x, 0.0f, -x, 0.0f); }
    static Rect ShiftYAndResize(const Rect& rect, float y) { return Shift(rect, 0.0f, y, 0.0f, -y); }

    static Rect ResetXY(const Rect& rect) { return {0.0f, 0.0f, rect.width, rect.height}; }
    static Rect SetX(const Rect& rect, float x) { return {x, rect.y, rect.width, rect.height}; }
    static Rect SetY(const Rect& rect, float y) { return {rect.x, y, rect.width, rect.height}; }
    static Rect SetWidth(const Rect& rect, float width) { return {rect.x, rect.y, width, rect.height}; }
    static Rect SetHeight(const Rect& rect, float height) { return {rect.x, rect.y, rect.width, height}; }
    static Rect SetCenter(const Rect& rect, float x, float y) { return SetCenterY(SetCenterX(rect, x), y); }
    static Rect SetCenterX(const Rect& rect, float x) { return SetX(rect, x - rect.width / 2.0f); }
    static Rect SetCenterY(const Rect& rect, float y) { return SetY(rect, y - rect.height / 2.0f); }
};

}  // namespace gobble::mox
