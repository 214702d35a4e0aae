#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UiGroup.h"

namespace gobble {

/// A group whose rectangle can be tied to that of any other object, not only its parent's.
class Widget final : public UiGroup, public ILayoutRule {
public:
    /// Where one edge lies: at a fraction of the target's width or height, plus canvas units to the right or up.
    struct Side {
        float relative = 0;
        int offset = 0;
    };

    int Width() const;
    int Height() const;

    /// Follows the target from now on; an empty one lets go. Adds a RectTransform if the object has none.
    void SetAnchor(Ref<Transform> target, Side left, Side bottom, Side right, Side top);

    void ApplyLayout() override;

private:
    Ref<Transform> _target;
    Anchors _anchors;
    Vec2 _minOffset{0.0f};
    Vec2 _maxOffset{0.0f};

    SCENE_FIELDS(Widget)
};

}  // namespace gobble
