/*
 * Sends bursts of coins from one place to another out of a pool. Initialize fills the pool from
 * the view's list and must run first, because taking a coin may read the view. Arrivals come back
 * through the coins' shared static event, which runs the completion callback and plays the pickup
 * sound.
 */
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"

#include "game/meta/coins/FlyingCoinCanvas.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "moxwork/core/MoxEngine.h"
#include "moxwork/core/MoxEntity.h"

namespace gobble::game {
namespace {

constexpr float kFlySoundDelay = 0.5f;  // real seconds

}  // namespace

void FlyingCoinsControllerCanvas::Initialize() {
    GetObject().SetActive(true);
    _view = GetComponentInChildren<FlyingCoinsViewCanvas>(Search::IncludeInactive);
    _view->GetObject().SetActive(true);
    _coinNodes = mox::MoxEngine::GetNodes<mox::MoxNode<FlyingCoinCanvas>>();
    FlyingCoinCanvas::STATIC_EVENT_FINISH.Subscribe(this, &FlyingCoinsControllerCanvas::OnCoinFinished);
    _coinsPool.clear();
    for (const CoinItem& item : _view->coins) {
        for (int i = 0; i < item.quantity; ++i) _coinsPool.push_back(MakeCoin(*item.coin));
    }
}

FlyingCoinsControllerCanvas& FlyingCoinsControllerCanvas::SpawnCoins(int amount, Vec3 from, Vec3 to) {
    for (int i = 0; i < amount; ++i) {
        const Ref<FlyingCoinCanvas> coin = TakeCoin();
        coin->Spawn(from, to);
        // Registered here after Spawn; the coin takes its own entity out again when it arrives.
        if (const Ref<mox::MoxEntity> entity = coin->GetObject().GetComponent<mox::MoxEntity>()) {
            mox::MoxEngine::AddEntity(entity);
        }
    }
    SoundController& sounds = *GameManager::Get<SoundController>();
    sounds.Play("CoinsStart");
    Delay::Second(
        *this, kFlySoundDelay, [] { GameManager::Get<SoundController>()->Play("CoinsFly"); }, true);
    return *this;
}

// A taken coin still counts as free until Spawn clears IsFree, so it must be spawned before the
// next take, or the same coin is returned twice.
Ref<FlyingCoinCanvas> FlyingCoinsControllerCanvas::TakeCoin() {
    for (const Ref<FlyingCoinCanvas>& coin : _coinsPool) {
        if (coin && coin->IsFree) return coin;
    }
    // With no free coin left the pool grows by one of the first kind, so the view's list must not
    // be empty. Ten free coins and a burst of 12 leave a pool of 12.
    _coinsPool.push_back(MakeCoin(*_view->coins.front().coin));
    return _coinsPool.back();
}

Ref<FlyingCoinCanvas> FlyingCoinsControllerCanvas::MakeCoin(const FlyingCoinCanvas& original) {
    const Ref<FlyingCoinCanvas> coin = Instantiate(original, Ref(&*_view->coinsContainerRef));
    coin->Free();
    return coin;
}

void FlyingCoinsControllerCanvas::OnCoinFinished() {
    RunOnce(_completeCallback);
    GameManager::Get<SoundController>()->Play("PickupCoin");
}

}  // namespace gobble::game
