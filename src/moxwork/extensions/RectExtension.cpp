#include "moxwork/extensions/RectExtension.h"

#include <algorithm>

namespace gobble::mox {
namespace {

constexpr float kThinnestOverlap = 0.001f;

float Right(const Rect& rect) {
    return rect.x + rect.width;
}

float Top(const Rect& rect) {
    return rect.y + rect.height;
}

}  // namespace

Rect RectExtension::Add(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect RectExtension::Fit(const Rect& rect, float width, float height, bool shrinkOnly) {
    if (shrinkOnly && rect.width <= width && rect.height <= height) return rect;
    const float scale = std::min(width / rect.width, height / rect.height);
    return {rect.x, rect.y, rect.width * scale, rect.height * scale};
}

bool RectExtension::Includes(const Rect& outer, const Rect& inner, bool full) {
    if (full) {
        return outer.x <= inner.x && outer.y <= inner.y && Right(inner) < Right(outer) && Top(inner) <= Top(outer);
    }
    return inner.x < Right(outer) && outer.x < Right(inner) && inner.y < Top(outer) && outer.y < Top(inner);
}

bool RectExtension::Intersects(const Rect& a, const Rect& b, Rect& intersection) {
    const Rect overlap = Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
    const bool isReal = overlap.width >= kThinnestOverlap && overlap.height >= kThinnestOverlap;
    intersection = isReal ? overlap : Rect{};
    return isReal;
}

Rect RectExtension::Shift(const Rect& rect, float x, float y, float width, float height) {
    return {rect.x + x, rect.y + y, rect.width + width, rect.height + height};
}

}  // namespace gobble::mox
