/*
 * Converts between world places and picture pixels through worldToClip.
 */
#include "engine/render/View.h"

namespace gobble {

View View::OfPixels(Vec2 size) {
    View view;
    view.size = size;
    view.worldToClip[0][0] = 2.0f / size.x;
    view.worldToClip[1][1] = 2.0f / size.y;
    view.worldToClip[2][2] = 0.0f;
    // Moves the origin to the bottom left: at width 800, x = 800 gives 2 - 1 = 1, the right edge.
    view.worldToClip[3] = Vec4(-1, -1, 0, 1);
    return view;
}

Vec2 View::ToScreen(Vec3 world) const {
    const Vec4 clip = worldToClip * Vec4(world, 1.0f);
    // Avoids dividing by zero.
    if (clip.w == 0.0f) return size * 0.5f;
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
}

float View::PixelsPerUnit(Vec3 world) const {
    const float distance = (worldToClip * Vec4(world, 1.0f)).w;
    return distance > 0.0f ? (worldToClip * Vec4(up, 0.0f)).y * 0.5f * size.y / distance : 0.0f;
}

}  // namespace gobble
