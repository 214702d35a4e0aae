/*
 * Keeps one shared list of the open overlays and popups. After an opening or closing, the last
 * popup in it hides the others by the alpha of their UiGroup, while they stay active and listed.
 */
#include "game/screens/ViewUI.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/UiGroup.h"

namespace gobble::game {
namespace {

std::vector<Ref<ViewUI>> openViews;  // the overlays and popups that are open, in the order of their opening

void Forget(const ViewUI& view) {
    std::erase_if(openViews, [&view](const Ref<ViewUI>& open) { return !open || open.Get() == &view; });
}

}  // namespace

void ViewUI::Show() {
    GetObject().SetActive(true);
    if (Layer != ViewLayer::Screen) {
        // Removed first, so that a view shown again is listed once and counts as the latest.
        Forget(*this);
        openViews.emplace_back(this);
        Restack();
    }
    if (!_animsEnabled) return;
    GetTransform().SetLocalScale(StartScaleEffect);
    Tween::Scale(GetTransform(), 1.0f, DelayEffect).With(EaseScaleEffect).InRealTime();
}

void ViewUI::Hide() {
    GetObject().SetActive(false);
    if (Layer == ViewLayer::Screen) return;
    Forget(*this);
    // The view has left the list and Restack no longer reaches it, so its cover is lifted here.
    SetCovered(false);
    Restack();
}

void ViewUI::Restack() {
    std::erase_if(openViews, [](const Ref<ViewUI>& open) { return !open; });
    // Searched from the back: with overlay A, popup B and popup C open, C is found, and A and B
    // are covered.
    const auto top = std::ranges::find(openViews | std::views::reverse, ViewLayer::Popup, &ViewUI::Layer);
    const ViewUI* const topPopup = top == openViews.rend() ? nullptr : top->Get();
    for (const Ref<ViewUI>& view : openViews) view->SetCovered(topPopup && view.Get() != topPopup);
}

void ViewUI::SetCovered(bool isCovered) {
    if (_isCovered == isCovered) return;
    _isCovered = isCovered;
    Ref<UiGroup> group = GetComponent<UiGroup>();
    if (!group) group = GetObject().AddComponent<UiGroup>();
    group->alpha = isCovered ? 0.0f : 1.0f;
}

}  // namespace gobble::game
