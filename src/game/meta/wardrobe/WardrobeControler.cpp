/*
 * Deals the selected hats round to the red cells each time a level is ready. The place in the list
 * is static, so the turn carries over from cell to cell and from level to level.
 */
#include "game/meta/wardrobe/WardrobeControler.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/SoftCharacters.h"
#include "game/level/LevelFlowController.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"

namespace gobble::game {

Asset<Sprite> WardrobeControler::GetNextHat() {
    const std::vector<PurchaserItem>& items = GameManager::Get<GameData>()->ShopWardrobePreset->ListPurchaser;
    // Searches behind the last hat, then from the start. With hats 1 and 3 selected and 1 handed
    // out last, it finds 3, then wraps round to 1. A lone selected hat is found again by the
    // second pass.
    for (const int start : {IndHatInLevel + 1, 0}) {
        for (int index = start; index < std::ssize(items); ++index) {
            const PurchaseId id = items[index].purchaseId;
            if (id == PurchaseId::NoHeadgear || !PurchaserDataLoader::Load(id).HasSelected) continue;
            IndHatInLevel = index;
            return items[index].image;
        }
    }
    IndHatInLevel = 0;
    return nullptr;
}

void WardrobeControler::Initialize() {
    GameManager::Get<LevelFlowController>()->OnLevelReady.Subscribe(this, &WardrobeControler::DressRedCells);
}

void WardrobeControler::DressRedCells(int /*levelIndex*/) {
    for (const Ref<RedCell>& cell : Scenes::FindAll<RedCell>()) {
        const Ref<CharacterContent> content = cell->Content().GetObject().GetComponent<CharacterContent>();
        // Cells without a hat renderer are passed over before GetNextHat, so they use up no turn.
        if (!content || !content->Hat) continue;
        content->Hat->sprite = GetNextHat();
    }
}

}  // namespace gobble::game
