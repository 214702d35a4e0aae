/*
 * Keeps the energy count on top of RefillBar, which does the counting on the save fields named in
 * the constructor. Rewards, spending and time away all go through ChangeCount and differ in the
 * limit they pass. The rest places and fades the red mark beside the count, and opens the ad
 * offer.
 */
#include "game/meta/energy/EnergyBar.h"

#include <limits>

#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/energy/AddEnergyPopupController.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max();
constexpr float kMarkerGap = 4;  // canvas units between the count and the mark
constexpr float kMarkerFadeSeconds = 0.4f;
const Color kMarkerRed{1, 0, 0, 1};

}  // namespace

EnergyBar::EnergyBar() : RefillBar({&SaveBox::energy, &SaveBox::energyPull, &SaveBox::lastEnergyLaunchDate}) {}

void EnergyBar::Initialize(int addEnergyDelay, int maxFreeEnergy) {
    _addEnergyDelay = addEnergyDelay;
    MaxFreeEnergy = maxFreeEnergy;
    Setup(addEnergyDelay, maxFreeEnergy);
}

void EnergyBar::Hide() {
    RefillBar::Hide();
    CountdownTimer->GetObject().SetActive(false);
}

void EnergyBar::AddEnergy(int count, std::string_view /*who*/, bool useMaxLimit) {
    // Passing kUnbounded leaves a reward uncapped: 3 more at 4 of 5 gives 7.
    ChangeCount(count, true, static_cast<float>(Step()), true, useMaxLimit ? MaxFreeEnergy : kUnbounded);
}

void EnergyBar::ShowTextRemoveEnergy() {
    Tween::KillAll(Text_1);
    // The fade in HideTextRemoveEnergy leaves the colour at zero alpha, so full red has to be set
    // again.
    Text_1->color = kMarkerRed;
    Text_1->GetObject().SetActive(true);
    PlaceMarker();
}

void EnergyBar::HideTextRemoveEnergy(bool withAnim) {
    Text_1->GetObject().SetActive(true);
    // Placed again because the count may have changed since the mark was shown, and its text may
    // now be wider or narrower.
    PlaceMarker();
    if (!withAnim) return Text_1->GetObject().SetActive(false);
    Tween::Fade(*Text_1, 0, kMarkerFadeSeconds).InRealTime().Then(Ref(this), [this] {
        Text_1->GetObject().SetActive(false);
    });
}

void EnergyBar::OnClickAddEnergyButton() {
    const auto onClose = [self = Ref(this)](bool isRewarded) {
        // The answer comes later, when the bar may be gone, so the Ref is checked before use.
        if (!self) return;
        if (isRewarded) self->AddEnergy(GameConfig().RewardEnergyOnWards, "AddEnergyPopup", false);
        UIManager::Get<AddEnergyPopupController>()->Hide();
    };
    UIManager::Get<AddEnergyPopupController>()
        ->OnClose(onClose)
        .SetData(*this, EnergyCount(), GameConfig().RewardEnergyOnWards)
        .Show();
}

void EnergyBar::ShowBelowMax(bool isBelowMax) {
    CountdownTimer->GetObject().SetActive(isBelowMax);
}

void EnergyBar::ShowChange(int add, bool withAnim) {
    PlaceMarker();
    if (withAnim && GetObject().IsActiveInHierarchy()) PlayState(add > 0 ? "AddEnergy" : "SubtractEnergy", 1);
}

void EnergyBar::CatchUp(const RefillCatchUp& catchUp) {
    int add = 0;
    float delay = 0;
    // With a maximum of 5 and a count of 3, a gain of 1 adds 1 and keeps the remaining wait; a
    // gain of 4 would pass the maximum, so it adds 2 and leaves no wait. A count of 7 from rewards
    // adds 0.
    if (Count() < MaxFreeEnergy) {
        const bool passesMax = Count() + catchUp.gain > MaxFreeEnergy;
        add = passesMax ? MaxFreeEnergy - Count() : catchUp.gain;
        delay = passesMax ? 0 : catchUp.remaining;
    }
    // No limit is passed, as the gain is already cut to fit and a count that rewards carried above
    // the maximum must stay.
    ChangeCount(add, false, delay, false, kUnbounded);
}

void EnergyBar::PlaceMarker() {
    const Ref<RectTransform> count = TextEnergyCount->GetObject().GetComponent<RectTransform>();
    const Ref<RectTransform> marker = Text_1->GetObject().GetComponent<RectTransform>();
    if (!count || !marker) return;
    // The two hold on to different anchors, so they meet in their parent's space, where their Transforms sit.
    const Vec2 countCentre(count->GetTransform().LocalPosition());
    const Vec2 markerCentre(marker->GetTransform().LocalPosition());
    // Half the width leads from the centre to the right edge: a centre at 10 and a width of 20 end
    // at 20, so a mark 8 wide, after the gap of 4, is centred at 28.
    const float countRight = countCentre.x + TextEnergyCount->PreferredWidth() / 2;
    const Vec2 wanted(countRight + kMarkerGap + Text_1->PreferredWidth() / 2, countCentre.y);
    // Only the difference is added, which holds whatever the mark's anchors are: from 25 to a
    // wanted 28 it shifts by 3.
    marker->SetAnchoredPosition(marker->AnchoredPosition() + wanted - markerCentre);
}

}  // namespace gobble::game
