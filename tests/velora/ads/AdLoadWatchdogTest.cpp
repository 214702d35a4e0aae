#include "sdk/ApplovinMax.h"
#include "velora/ads/AdsTest.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using AdLoadWatchdogTest = AdsTest;

TEST_F(AdLoadWatchdogTest, ReportsAnAdThatIsNeitherReadyNorOnItsWayOnce) {
    // Loads are never answered, so both formats stay loading, which is no fault.
    SetSdkSettings(R"({"applovin": {"stall": ["LoadAd"]}})");
    ServeConfig(R"({"version": "ads", "game_config": {"adConfig": {"adLoadWatchdog": {"enabled": true}}}})");
    StartKit();
    RunSeconds(25);
    const auto errors = [&] { return Column(Calls("firebase", "CrashlyticsLog"), "message"); };
    EXPECT_THAT(errors(), IsEmpty());

    // The mediation says the interstitial loaded, but has none to show. That is reported once, however long it lasts.
    sdk::Get<sdk::IApplovinMax>().Events(sdk::MaxAdFormat::Interstitial).OnLoaded.Raise("local-interstitial", {});
    RunSeconds(40);
    // The report also becomes an exception event, which leaves a line of its own.
    EXPECT_THAT(errors(), ElementsAre("[AdLoadWatchdog] Interstitial not ready but not loading or showing, internet "
                                      "status [ReachableViaLocalAreaNetwork]",
                                      StartsWith("Error [[AdLoadWatchdog]")));
}

}  // namespace
}  // namespace gobble::velora
