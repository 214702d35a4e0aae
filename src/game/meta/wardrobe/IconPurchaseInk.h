#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/meta/tabs/ModeIcon.h"
#include "game/meta/wardrobe/PurchaserData.h"

namespace gobble::game {

enum class PurchaserMode { CommingSoon, Close, Open, Bought };
ENUM_NAMES(PurchaserMode, CommingSoon, Close, Open, Bought)

/// One look of a shop icon.
struct IconPurchaseItem {
    PurchaserMode Mode = PurchaserMode::Open;
    Ref<SceneObject> Content;
    Ref<gobble::Text> NamePurchase;
    Ref<gobble::Text> Price;
    Ref<UiImage> ImageCoin;
    Ref<UiImage> ImagePurchase;

    RECORD_FIELDS(IconPurchaseItem, Mode, Content, NamePurchase, Price, ImageCoin, ImagePurchase)
};

/// A hat in the wardrobe's grid: to be bought, or owned and maybe worn.
class IconPurchaseInk final : public ModeIcon {
public:
    static inline Event<IconPurchaseInk&> EventSelected;

    PurchaserMode ModeId = PurchaserMode::Open;
    std::vector<IconPurchaseItem> ListIconPurchaseItem;
    game::PurchaseId PurchaseId = game::PurchaseId::CowboyHat;
    bool HasSelected = false;
    int Price = 0;
    Ref<SceneObject> Check;  // the mark of a hat that is worn

    void SetData(game::PurchaseId id, const std::string& name, int price, const Asset<Sprite>& picture);
    void Show(PurchaserMode mode) {
        GetObject().SetActive(true);
        UpdateMode(mode);
        StopPulse();
    }
    void UpdateMode(PurchaserMode mode);
    void SetSelected(bool isSelected);
    /// Where the coins of a purchase fly to.
    Vec2 GetCoinsTarget();
    void OnClick();

private:
    IconPurchaseItem* _current = nullptr;

    SCENE_FIELDS(IconPurchaseInk, ModeId, ListIconPurchaseItem, PurchaseId, HasSelected, Price, Check, OnClick)
};

}  // namespace gobble::game
