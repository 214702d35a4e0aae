/*
 * Converts between the world and screen pixels by way of a `View`, which `ViewFor` builds afresh
 * from the object's transform and the picture's size. In the `ScreenPixels` projection the two
 * spaces are the same, so points pass through unchanged.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Error.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace gobble {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        if (camera->IsEnabled() && camera->projection == Projection::Perspective) return camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    if (projection == Projection::ScreenPixels) return world;
    const View view = ViewFor(Screen::Size());
    // z is measured along the forward axis, not straight to the point, which is what
    // `ScreenToWorld` expects back. It is negative behind the camera.
    return {view.ToScreen(world), glm::dot(world - view.position, view.forward)};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    if (projection == Projection::ScreenPixels) return screen;
    const View view = ViewFor(Screen::Size());
    // The picture's height in the world at that distance, divided by its pixels: 60 degrees at
    // distance 10 span 11.55 units, so 1000 rows give 0.01155 each.
    const float unitsPerPixel = 2.0f * screen.z * std::tan(glm::radians(fieldOfView) * 0.5f) / view.size.y;
    const Vec2 offset = (Vec2(screen) - view.size * 0.5f) * unitsPerPixel;
    return view.position + view.right * offset.x + view.up * offset.y + view.forward * screen.z;
}

Ray Camera::ScreenRay(Vec2 screen) const {
    // At z = 0 a perspective camera yields its own position for any pixel; in `ScreenPixels` the
    // ray starts at the pixel and runs along z.
    const Vec3 origin = ScreenToWorld({screen, 0.0f});
    return {origin, Normalized(ScreenToWorld({screen, 1.0f}) - origin)};
}

View Camera::ViewFor(Vec2 pictureSize) const {
    if (projection == Projection::ScreenPixels) return View::OfPixels(pictureSize);
    View view{.size = pictureSize, .position = GetTransform().Position(), .hasDepth = true};
    const Quat rotation = GetTransform().Rotation();
    view.right = rotation * view.right;
    view.up = rotation * view.up;
    view.forward = rotation * view.forward;
    // Left-handed, with clip depth from -1 to 1 as OpenGL expects.
    view.worldToClip =
        glm::perspectiveLH_NO(glm::radians(fieldOfView), pictureSize.x / pictureSize.y, nearClip, farClip) *
        glm::lookAtLH(view.position, view.position + view.forward, view.up);
    return view;
}

void Camera::OnValidate() const {
    // At 180 degrees the tangent of the half angle has no finite value, and at 0 the picture has
    // no extent.
    if (fieldOfView <= 0.0f || fieldOfView >= 180.0f) throw DataError("fieldOfView must lie between 0 and 180");
    if (nearClip <= 0.0f || farClip <= nearClip) throw DataError("nearClip must lie between 0 and farClip");
}

}  // namespace gobble
