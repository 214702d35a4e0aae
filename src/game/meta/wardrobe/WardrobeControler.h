#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gobble::game {

/// Hands out the selected hats in turn.
class WardrobeControler final : public Component {
public:
    static inline int IndHatInLevel = -1;  // of the hat handed out last, in the wardrobe's list

    /// Nothing if no hat is selected.
    static Asset<Sprite> GetNextHat();

private:
    SCENE_FIELDS(WardrobeControler)
};

}  // namespace gobble::game
