/*
 * Shows a coin balance and moves the shown number toward a new one frame by frame. Target and
 * shown number are kept apart: SetValue sets both at once, SetUpdateValueTo sets the target and
 * starts the count, and OnFrame closes the gap. After a rewarded ad offer the target comes from
 * the saved coins.
 */
#include "game/meta/coins/CashBarCanvas.h"

#include <cmath>

#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr double kCloseEnough = 0.5;  // coins: the count then jumps to its end

}  // namespace

CashBarCanvas& CashBarCanvas::SetValue(int value) {
    _currentValue = value;
    _displayValue = value;
    ShowValue();
    return *this;
}

void CashBarCanvas::SetUpdateValueTo(int value) {
    if (_currentValue == value) return;
    _currentValue = value;
    _isAnimate = true;
}

void CashBarCanvas::OnClickAddCoinsButton() {
    const auto onReward = [self = Ref(this)](bool isRewarded) {
        if (!self) return;
        if (isRewarded) self->SetUpdateValueTo(SaveBoxLoader::Load().coins);
        self->EventClose.Raise();
    };
    UIManager::Get<AddCoinsPopupController>()
        ->OnClose(onReward)
        .SetData("Want More Coins?", "Top up your coins")
        .Show();
    EventTapAddCoins.Raise();
}

void CashBarCanvas::OnFrame() {
    if (!_isAnimate) return;
    const double step = animateSpeed * Time::Delta(Clock::Real);
    // Each frame covers a share of the gap that is left, so the count slows toward its end: at
    // speed 6 and frames of 0.1 s, 0 toward 100 shows 60, then 84.
    _displayValue = std::lerp(_displayValue, static_cast<double>(_currentValue), step);
    if (std::abs(_displayValue - _currentValue) <= kCloseEnough) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    ShowValue();
}

void CashBarCanvas::ShowValue() {
    Text->text = std::to_string(static_cast<long long>(std::round(_displayValue)));  // halves away from zero
}

}  // namespace gobble::game
