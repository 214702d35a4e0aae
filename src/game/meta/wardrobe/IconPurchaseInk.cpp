/*
 * Fills the looks of a shop icon and shows the one that fits its mode. SetData writes the name,
 * price and picture into the looks ahead of time, so UpdateMode only has to swap which content is
 * active.
 */
#include "game/meta/wardrobe/IconPurchaseInk.h"

namespace gobble::game {
namespace {

// A missing item or text is skipped, and a null price leaves the price text as it is.
void Fill(IconPurchaseItem* item, const std::string& name, const std::string* price, const Asset<Sprite>* picture) {
    if (!item) return;
    if (item->NamePurchase) item->NamePurchase->text = name;
    if (price && item->Price) item->Price->text = *price;
    if (item->ImagePurchase) {
        item->ImagePurchase->sprite = *picture;
        // Without a sprite the image is hidden rather than drawn empty.
        item->ImagePurchase->GetObject().SetActive(*picture != nullptr);
    }
}

}  // namespace

void IconPurchaseInk::SetData(game::PurchaseId id, const std::string& name, int price, const Asset<Sprite>& picture) {
    Price = price;
    PurchaseId = id;
    const std::string priceText = std::to_string(price);
    Fill(Find(ListIconPurchaseItem, PurchaserMode::Close), name, &priceText, &picture);
    Fill(Find(ListIconPurchaseItem, PurchaserMode::Open), name, &priceText, &picture);
    // A bought hat has no price to show.
    Fill(Find(ListIconPurchaseItem, PurchaserMode::Bought), name, nullptr, &picture);
}

void IconPurchaseInk::UpdateMode(PurchaserMode mode) {
    // All looks are hidden first, so a mode without an entry shows none.
    HideLooks(ListIconPurchaseItem, &IconPurchaseItem::Content);
    ModeId = mode;
    _current = Find(ListIconPurchaseItem, mode);
    if (_current && _current->Content) _current->Content->SetActive(true);
}

void IconPurchaseInk::SetSelected(bool isSelected) {
    if (Check) Check->SetActive(isSelected);
    HasSelected = isSelected;
}

Vec2 IconPurchaseInk::GetCoinsTarget() {
    const Vec3 position = Find(ListIconPurchaseItem, PurchaserMode::Open)->ImageCoin->GetTransform().Position();
    return {position.x, position.y};
}

void IconPurchaseInk::OnClick() {
    PlayTapSound();
    EventSelected.Raise(*this);
}

}  // namespace gobble::game
