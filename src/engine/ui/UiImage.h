#pragma once

#include "engine/scene/Assets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gobble {

class Sprite;
class VideoPlayer;

/// Shows a sprite or, without one, a plain colour.
class UiImage final : public Graphic {
public:
    /// How a part of the image is shown: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    NESTED_ENUM_NAMES(Fill, Horizontal, Vertical, Radial)

    Asset<Sprite> sprite;
    Edges border;           // art pixels at each edge that are not stretched
    float borderScale = 1;  // canvas units to one of those pixels
    bool preserveAspect = false;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

private:
    void Paint(Painter& painter, const Rect& rect, const Color& tint) override;

    SCENE_FIELDS(UiImage, sprite, border, borderScale, preserveAspect, fill, fillAmount)
};

/// Shows the picture of a video player.
class VideoImage final : public Graphic {
public:
    Ref<VideoPlayer> player;
    bool preserveAspect = false;

private:
    void Paint(Painter& painter, const Rect& rect, const Color& tint) override;

    SCENE_FIELDS(VideoImage, player, preserveAspect)
};

}  // namespace gobble
