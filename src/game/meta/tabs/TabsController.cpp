/*
 * Gathers the tab images in child order and reopens the saved tab through the same path as a
 * click.
 */
#include "game/meta/tabs/TabsController.h"

#include "engine/ui/UiImage.h"
#include "game/shell/SaveBox.h"

namespace gobble::game {

void TabsController::Activate() {
    _tabs.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const Ref<UiImage> image = child->GetComponent<UiImage>()) _tabs.push_back(image);
    }
    // Cleared first, since OnButtonClick ignores calls while locked.
    _isLockAll = false;
    OnButtonClick(SaveBoxLoader::Load().idShopTab);
}

void TabsController::OnButtonClick(int index) {
    if (_isLockAll) return;
    SetButtonsColor(ColorDefault);
    // An index outside the list throws here, before it could reach the save.
    _tabs.at(index)->SetColor(ColorSelected);
    SaveBoxLoader::Update([index](SaveBox& save) { save.idShopTab = index; });
    EventSelected.Raise(index);
}

void TabsController::SetButtonsColor(const Color& color) {
    for (const Ref<UiImage>& tab : _tabs) tab->SetColor(color);
}

}  // namespace gobble::game
