/*
 * Feeds the generic ad popup from one heart bar: copies the bar's texts on each mirror pass and
 * pays the reward into that bar.
 */
#include "game/meta/hearts/AddHeartPopupController.h"

#include "game/meta/hearts/HeartBar.h"

namespace gobble::game {

AddHeartPopupController& AddHeartPopupController::SetData(HeartBar& heartBar, int heartCount) {
    _heartBar = Ref(&heartBar);
    _countdownTimer = heartBar.CountdownTimer;
    TextHeartCount->text = std::to_string(heartCount);
    return *this;
}

bool AddHeartPopupController::IsBarAddShown() const {
    return _heartBar && _heartBar->IsAddButtonShown();
}

void AddHeartPopupController::Mirror() {
    TextTimer->text = _heartBar->TextTimer->text;
    TextHeartCount->text = _heartBar->TextHeartCount->text;
}

void AddHeartPopupController::OnRewarded(bool hadCallback) {
    // With a callback the caller has already added the hearts, so adding them here would pay
    // twice.
    if (!hadCallback && _heartBar) _heartBar->AddHeart(_heartBar->HeartCountReward, HeartBar::RewardReason);
    Hide();
}

}  // namespace gobble::game
