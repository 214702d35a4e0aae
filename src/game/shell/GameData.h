#pragma once

#include "engine/scene/Assets.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

struct ShopPurchaserPreset;

/// The data assets that several screens share.
class GameData final : public BaseGameController {
public:
    Asset<ShopPurchaserPreset> ShopWardrobePreset;

private:
    SCENE_FIELDS(GameData, ShopWardrobePreset)
};

}  // namespace gobble::game
