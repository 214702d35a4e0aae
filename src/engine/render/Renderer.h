#pragma once

#include "engine/scene/Component.h"

namespace gobble {

class Painter;

/// Groups of see-through things, in the order in which they are drawn.
enum class SortingLayer { Background, Sand, Default, Foreground };
ENUM_NAMES(SortingLayer, Background, Sand, Default, Foreground)

/// Something that the camera draws while it is enabled. Solid things come first and hide what is behind them; the rest
/// follow by sorting layer, then sorting order, then from far to near, then in hierarchy order.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// Draws with the painter set to this object's transform and to alpha blending.
    void Render(Painter& painter);

    virtual bool IsSolid() const { return false; }

    /// Brings its textures up to date before the picture begins, so that none has to draw in the middle of it.
    virtual void PrepareTextures() {}

    /// The main colour, whatever the kind of renderer. Setting it touches no other object.
    virtual Color GetColor() const { return kWhite; }
    virtual void SetColor(const Color&) {}

protected:
    /// Runs only in frames that are drawn, so it must not change the game.
    virtual void Draw(Painter& painter) = 0;

private:
    SCENE_FIELDS(Renderer, sortingLayer, sortingOrder)
};

/// A component that draws over the world, in screen pixels, while it is enabled. The camera leaves the renderers at and
/// below its object alone: the overlay calls Renderer::Render on each where it belongs in its own order.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    /// Higher is drawn later; equals are drawn in hierarchy order.
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(Painter& painter) = 0;
};

}  // namespace gobble
