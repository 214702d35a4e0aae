#include "game/meta/coins/CashBarCanvas.h"

#include <cmath>

#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/MoxMath.h"

namespace gobble::game {
namespace {

constexpr float kSameValue = 0.00001f;
constexpr float kCloseEnough = 0.5f;  // coins: the count then jumps to its end

}  // namespace

CashBarCanvas& CashBarCanvas::SetValue(int value) {
    _displayValue = _currentValue = static_cast<float>(value);
    ShowValue();
    return *this;
}

void CashBarCanvas::SetUpdateValueTo(float value) {
    if (mox::MoxMath::Equal(_currentValue, value, kSameValue)) return;
    _currentValue = value;
    _isAnimate = true;
}

void CashBarCanvas::OnClickAddCoinsButton() {
    const auto onReward = [self = Ref(this)](bool isRewarded) {
        if (!self) return;
        if (isRewarded) self->SetUpdateValueTo(static_cast<float>(SaveBoxLoader::Load().coins));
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
    _displayValue = mox::MoxMath::Lerp(_displayValue, _currentValue, animateSpeed * Time::Delta(Clock::Real));
    if (mox::MoxMath::Equal(_displayValue, _currentValue, kCloseEnough)) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    ShowValue();
}

void CashBarCanvas::ShowValue() {
    Text->text = std::to_string(static_cast<long long>(std::round(_displayValue)));  // halves away from zero
}

}  // namespace gobble::game
