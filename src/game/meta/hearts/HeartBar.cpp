/*
 * Ties the generic refill bar to the heart fields of the save record and to the heart widgets.
 * Spending and rewards come in through AddHeart, time passed through CatchUp, and both end in
 * ChangeCount, which saves and redraws. Initialize has to run before the first Show.
 */
#include "game/meta/hearts/HeartBar.h"

#include "game/meta/hearts/AddHeartPopupController.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

HeartBar::HeartBar() : RefillBar({&SaveBox::hearts, &SaveBox::heartsPull, &SaveBox::lastHeartLaunchDate}) {}

void HeartBar::Initialize() {
    _timerDelayOneHeart = GameConfig().AddHeartDelay;
    Setup(_timerDelayOneHeart, HeartCountMax);
}

void HeartBar::AddHeart(int count, std::string_view /*who*/) {
    // The cap is the maximum, so a reward of 5 on 3 hearts ends at 5, not 8.
    ChangeCount(count, true, static_cast<float>(Step()), true, HeartCountMax);
}

void HeartBar::OnClickAddHeartButton() {
    const auto onClose = [self = Ref(this)](bool isRewarded) {
        if (!self) return;
        if (isRewarded) self->AddHeart(self->HeartCountReward, RewardReason);
        UIManager::Get<AddHeartPopupController>()->Hide();
    };
    UIManager::Get<AddHeartPopupController>()->OnClose(onClose).SetData(*this, HeartCount()).Show();
}

void HeartBar::ShowBelowMax(bool isBelowMax) {
    ButtonAddHeart->SetActive(isBelowMax);
    TextTimer->GetObject().SetActive(isBelowMax);
    TextMAX->SetActive(!isBelowMax);
}

void HeartBar::ShowChange(int /*add*/, bool withAnim) {
    if (GetObject().IsActiveInHierarchy()) PlayState("FlashScale", withAnim ? 1.0f : 0.0f);
}

void HeartBar::CatchUp(const RefillCatchUp& catchUp) {
    // Leaves the stored date alone, since the pull just saved counts from it.
    ChangeCount(catchUp.gain, false, catchUp.remaining, false, HeartCountMax);
}

}  // namespace gobble::game
