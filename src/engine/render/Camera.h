#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace gobble {

/// Looks along its object's forward axis, and converts between the world and screen pixels.
class Camera final : public Component {
public:
    enum class Projection {
        Perspective,
        ScreenPixels,  ///< the interface's: its world is the screen itself, wherever the object stands
    };
    NESTED_ENUM_NAMES(Projection, Perspective, ScreenPixels)

    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;  // from the bottom of the picture to its top
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color backgroundColor = kBlack;

    /// The one that draws the world: the first enabled perspective camera. Empty between levels.
    static Ref<Camera> Main();

    /// The result's z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;

    /// The point seen at pixel (x, y) that lies z in front of the camera.
    Vec3 ScreenToWorld(Vec3 screen) const;

    /// From the camera through that pixel.
    Ray ScreenRay(Vec2 screen) const;

    View ViewFor(Vec2 pictureSize) const;

private:
    void OnValidate() const override;

    SCENE_FIELDS(Camera, projection, fieldOfView, nearClip, farClip, backgroundColor)
};

}  // namespace gobble
