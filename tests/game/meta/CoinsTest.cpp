/*
 * Plays the coin offer through the real screens and checks that the stored balance, the coins in
 * flight and the cash bars agree. The reward is saved as soon as the video is watched, while the
 * bar catches up later as coins land, so the checks read the save first and the shown figures
 * after a wait. OpenCoinOffer needs a level already started.
 */
#include <limits>
#include <set>

#include "game/GameTest.h"
#include "game/meta/RewardedAds.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "moxwork/core/MoxEngine.h"

namespace gobble::game {
namespace {

class CoinsTest : public GameTest {
protected:
    static void OpenCoinOffer() {
        OpenDebugPanel();
        Tap("DebugContinueButton");
        Tap("FailContinue/View/CashBar/AddButton");
    }
};

TEST_F(CoinsTest, AVideoStoresTheCoinsAtOnceAndTheyFlyToTheBar) {
    StartEmptyLevel();
    OpenCoinOffer();
    ASSERT_TRUE(IsVisible("AddCoins/View"));
    EXPECT_EQ(Shown("AddCoins/View/Panel/Ribbon/Title"), "Want More Coins?");
    EXPECT_EQ(Time::Scale(), 0);
    RewardedAds& ads = RewardedAds::Install();
    RunSeconds(0.1);  // the watch button shows once a video is ready

    Tap("AddCoins/View/Panel/Content/WatchButton");
    // The 200 coins of a fresh save and the offer's 500 are stored before any coin has landed.
    EXPECT_EQ(SaveBoxLoader::Load().coins, 700);
    EXPECT_EQ(ads.placements.size(), 1u);
    RunSeconds(0.3);
    const auto nodes = mox::MoxEngine::GetNodes<mox::MoxNode<FlyingCoinCanvas>>();
    EXPECT_EQ(nodes->Count(), 100) << "each coin in flight is an entity";
    EXPECT_TRUE(IsVisible("FlyingCoins/View/Coins/Template")) << "and is seen on its way";
    RunSeconds(2);
    EXPECT_EQ(nodes->Count(), 0) << "and leaves the registry when it arrives";
    EXPECT_EQ(Shown("AddCoins/View/CashBar/Count"), "700");
    EXPECT_EQ(Shown("FailContinue/View/CashBar/Count"), "700");

    Tap("AddCoins/View/Panel/Content/WatchButton");
    RunSeconds(3);
    // A second flight of 100 leaves the pool at 100 rather than 200.
    EXPECT_EQ(UIManager::Get<FlyingCoinsControllerCanvas>()->PoolSize(), 100) << "arrived coins are used again";
    Tap("AddCoins/View/Panel/CloseButton");
    EXPECT_FALSE(IsVisible("AddCoins/View"));
}

TEST_F(CoinsTest, TheBarCountsUpToTheLargestBalanceAndShowsItExactly) {
    constexpr int kMost = std::numeric_limits<int>::max();
    gameConfig = fmt::format(R"("StartCoins": {})", kMost - 500);  // the offer's reward takes it to the top
    StartEmptyLevel();
    OpenCoinOffer();
    EXPECT_EQ(Shown("AddCoins/View/CashBar/Count"), std::to_string(kMost - 500));
    RewardedAds::Install();
    RunSeconds(0.1);

    Tap("AddCoins/View/Panel/Content/WatchButton");
    ASSERT_EQ(SaveBoxLoader::Load().coins, kMost);
    std::set<long long> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Parsed as long long, so that a figure beyond the int range would be recorded here
            // instead of making the parse throw.
            shown.insert(std::stoll(Shown("AddCoins/View/CashBar/Count")));
            // The set is ordered, so this is the largest figure so far; one above the balance
            // would keep the condition false until the time runs out.
            return *shown.rbegin() == kMost;
        },
        5));
    EXPECT_GT(shown.size(), 2u) << "it counts";
    // A count that wrapped round would show a negative figure, which would sort first and fail
    // here.
    EXPECT_EQ(*shown.begin(), kMost - 500);
    EXPECT_EQ(*shown.rbegin(), kMost) << "and never passes the balance";
}

}  // namespace
}  // namespace gobble::game
