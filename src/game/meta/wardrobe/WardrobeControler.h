#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// Hands out the selected hats in turn, and puts one on each red cell of a level that is ready.
class WardrobeControler final : public BaseGameController {
public:
    static inline int IndHatInLevel = -1;  // of the hat handed out last, in the wardrobe's list

    /// Nothing if no hat is selected.
    static Asset<Sprite> GetNextHat();

    void Initialize() override;

private:
    void DressRedCells(int levelIndex);

    SCENE_FIELDS(WardrobeControler)
};

}  // namespace gobble::game
