#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class CashBarCanvas;

/// A popup that offers to play on for coins. It holds the level while it is shown.
class CoinContinueScreen : public ScreenController {
public:
    static constexpr int kPrice = 100;

    /// Shown, and not paid yet.
    bool Active = false;
    Ref<CashBarCanvas> CashBar;

    void Show() override;
    void Hide() override;

    /// Takes the price or, if the player cannot pay it, offers more coins.
    void OnContinueButtonClick();

protected:
    static void AskToExit();

private:
    virtual void OnPaid() = 0;
    virtual void ShowEarnedBalance(int coins) = 0;

    void OfferCoins();

    SCENE_FIELDS(CoinContinueScreen, CashBar, OnContinueButtonClick)
};

/// Sells another try at the level.
class FailContinueController final : public CoinContinueScreen {
public:
    void OnExitButtonClick() { AskToExit(); }

private:
    void OnPaid() override;
    void ShowEarnedBalance(int coins) override;

    SCENE_FIELDS(FailContinueController, OnExitButtonClick)
};

/// Sells the way back into the level as it stands.
class TimeOverController final : public CoinContinueScreen {
public:
    Event<> EventClose;

    void Hide() override;

    void OnCloseButtonClick() { AskToExit(); }

private:
    void OnPaid() override;
    void ShowEarnedBalance(int coins) override;

    SCENE_FIELDS(TimeOverController, OnCloseButtonClick)
};

}  // namespace gobble::game
