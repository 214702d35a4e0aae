#pragma once

#include "engine/scene/Component.h"

namespace gobble {

/// Fades the graphics at and below its object together, and can let touches pass through them.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;

    /// For tweens and animations, which set colours: only the alpha counts.
    Color GetColor() const { return kWhite.WithAlpha(alpha); }
    void SetColor(const Color& color) { alpha = color.a; }

    SCENE_FIELDS(UiGroup, alpha, blocksPointer)
};

/// What is below its object is seen and touched only inside the object's rectangle.
class Clip : public Component {
    SCENE_FIELDS(Clip)
};

}  // namespace gobble
