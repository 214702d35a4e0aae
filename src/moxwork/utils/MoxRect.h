/*
 * Keeps a rectangle as an origin and a size, and derives its four edges from them. The constructor
 * and each setter end in `UpdateBounds`, so the edges that the hit tests read match the stored
 * values. The origin is the bottom left corner.
 */
#pragma once

#include "engine/core/Math.h"

namespace gobble::mox {

/// An axis-aligned rectangle with cached edges; y points up.
class MoxRect {
public:
    explicit MoxRect(float aX = 0.0f, float aY = 0.0f, float aWidth = 0.0f, float aHeight = 0.0f)
        : _x(aX), _y(aY), _width(aWidth), _height(aHeight) {
        UpdateBounds();
    }

    float X() const { return _x; }
    float Y() const { return _y; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    void SetX(float aValue) { Assign(_x, aValue); }
    void SetY(float aValue) { Assign(_y, aValue); }
    void SetWidth(float aValue) { Assign(_width, aValue); }
    void SetHeight(float aValue) { Assign(_height, aValue); }

    float Left() const { return _left; }
    float Top() const { return _top; }
    float Right() const { return _right; }
    float Bottom() const { return _bottom; }

    // With x 2, y 3, width 4 and height 5 the edges are left 2, right 6, bottom 3 and top 8. A
    // negative size puts them in reverse order, and then no point is inside.
    void UpdateBounds() {
        _left = _x;
        _top = _y + _height;
        _right = _x + _width;
        _bottom = _y;
    }

    /// The edges count as inside.
    bool IsInside(float aX, float aY) const { return aX >= _left && aX <= _right && aY >= _bottom && aY <= _top; }
    bool IsInside(const Vec2& aPoint) const { return IsInside(aPoint.x, aPoint.y); }

private:
    // `aField` must be one of the four stored values, since the edges are recomputed from those.
    void Assign(float& aField, float aValue) {
        aField = aValue;
        UpdateBounds();
    }

    float _x;
    float _y;
    float _width;
    float _height;
    float _left = 0.0f;
    float _top = 0.0f;
    float _right = 0.0f;
    float _bottom = 0.0f;
};

}  // namespace gobble::mox
