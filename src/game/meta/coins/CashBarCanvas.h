#pragma once

#include "engine/ui/Text.h"

namespace gobble::game {

/// Shows a balance of coins that its host hands it, counting toward a new one, and opens the offer of more.
class CashBarCanvas final : public Component {
public:
    Event<> EventTapAddCoins;
    Event<> EventClose;  // the offer of coins has reported back
    Ref<gobble::Text> Text;
    Ref<Transform> CoinImage;  // where flying coins go
    float animateSpeed = 6;    // of the count, per second; below 2 a frame, or it never settles

    /// At once, without counting.
    CashBarCanvas& SetValue(int value);
    void Show(bool visible) { GetObject().SetActive(visible); }

    int UpdateValueTo() const { return _currentValue; }
    /// Counts the shown value toward this one.
    void SetUpdateValueTo(int value);

    Vec3 GetCoinPosition() const { return CoinImage->Position(); }

    void OnClickAddCoinsButton();

private:
    void OnFrame() override;
    void ShowValue();

    int _currentValue = 0;
    double _displayValue = 0;  // holds every balance exactly, and the fractions of the count between them
    bool _isAnimate = false;

    SCENE_FIELDS(CashBarCanvas, EventTapAddCoins, EventClose, Text, CoinImage, animateSpeed, OnClickAddCoinsButton)
};

}  // namespace gobble::game
