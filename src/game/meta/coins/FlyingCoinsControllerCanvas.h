#pragma once

#include <memory>
#include <vector>

#include "game/screens/ScreenController.h"
#include "game/screens/UIElement.h"
#include "moxwork/core/MoxNode.h"
#include "moxwork/core/MoxNodeList.h"

namespace gobble::game {

class FlyingCoinCanvas;

/// A kind of coin, and how many of it are made ready at start-up.
struct CoinItem {
    Ref<FlyingCoinCanvas> coin;
    int quantity = 0;

    RECORD_FIELDS(CoinItem, coin, quantity)
};

/// Where the coins live.
class FlyingCoinsViewCanvas final : public UIElement {
public:
    std::vector<CoinItem> coins;
    Ref<Transform> coinsContainerRef;

private:
    SCENE_FIELDS(FlyingCoinsViewCanvas, coins, coinsContainerRef)
};

/// Flies bursts of coins to a cash bar, from a pool that it refills as the coins arrive.
class FlyingCoinsControllerCanvas final : public Component, public IControllerUI {
public:
    using FlyingCoinDelegate = Action;

    void Initialize() override;
    void Activate() override {}
    void Show() override {}
    void Hide() override {}

    /// Positions are in screen pixels.
    FlyingCoinsControllerCanvas& SpawnCoins(int amount, Vec3 from, Vec3 to);
    /// Runs once, when the next coin arrives.
    FlyingCoinsControllerCanvas& OnComplete(FlyingCoinDelegate callback) {
        _completeCallback = std::move(callback);
        return *this;
    }

    int PoolSize() const { return static_cast<int>(_coinsPool.size()); }

private:
    Ref<FlyingCoinCanvas> TakeCoin();
    Ref<FlyingCoinCanvas> MakeCoin(const FlyingCoinCanvas& original);
    void OnCoinFinished();

    Ref<FlyingCoinsViewCanvas> _view;
    std::vector<Ref<FlyingCoinCanvas>> _coinsPool;
    std::shared_ptr<mox::MoxNodeList<mox::MoxNode<FlyingCoinCanvas>>> _coinNodes;
    FlyingCoinDelegate _completeCallback;

    SCENE_FIELDS(FlyingCoinsControllerCanvas)
};

}  // namespace gobble::game
