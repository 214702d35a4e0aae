#include "engine/platform/Preferences.h"
#include "velora/ads/AdsService.h"
#include "velora/ads/AdsTest.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using AdsStartUpTest = AdsTest;

/// One way through the consent step, and what the analytics and the mediation are told at its end.
struct ConsentPath {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* sdkSettings;
    // Spliced into the served config as the value of game_config, so it must be a JSON object; {}
    // sets nothing.
    const char* gameConfig;
    const char* button;                   // tapped on the form, if any
    const char* action;                   // what the form's closing reports, if it was shown
    std::optional<bool> firebaseConsent;  // none: left as it was
    // Not optional like the value above: the mediation is told exactly once on each of the paths.
    bool mediationConsent;
};

class ConsentPathTest : public AdsTest, public testing::WithParamInterface<ConsentPath> {};

TEST_P(ConsentPathTest, EndsWithTheKitReadyAndAdsStarted) {
    const ConsentPath& path = GetParam();
    SetSdkSettings(path.sdkSettings);
    ServeAdConfig(path.gameConfig);
    CreateKit();
    // A path with a button must first see the form appear. The three seconds that follow show that
    // the kit doesn't go on by itself; after the tap the same checks apply as for the paths
    // without a form.
    if (path.button) {
        ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("ConsentAccept") != nullptr; }, 5));
        RunSeconds(3);
        EXPECT_FALSE(Velora::Initialized()) << "The game waits while the form is open";
        EXPECT_TRUE(Engine::IsSuspended());
        ASSERT_TRUE(TapTestButton(path.button));
    }
    ASSERT_TRUE(RunUntil(Velora::Initialized, 5));
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsRewardedAdReady(); }, 5));
    EXPECT_FALSE(Engine::IsSuspended());

    const std::vector<JsonValue> consent = Calls("firebase", "SetConsent");
    // An empty optional expects no SetConsent call at all, which differs from a call with false.
    if (path.firebaseConsent) {
        ASSERT_EQ(consent.size(), 1u);
        EXPECT_EQ(consent[0]["adStorage"].AsBool(), path.firebaseConsent);
        EXPECT_EQ(consent[0]["adPersonalization"].AsBool(), path.firebaseConsent);
    } else {
        EXPECT_THAT(consent, IsEmpty());
    }
    EXPECT_THAT(Column(Calls("applovin", "SetHasUserConsent"), "hasConsent"),
                ElementsAre(path.mediationConsent ? "true" : "false"));
    const std::vector<JsonValue> actions = Events("firebase", "consent_cmp_action");
    // A path with an action needs firebaseConsent as well, because the expected log line is built
    // by dereferencing it.
    if (path.action) {
        EXPECT_THAT(Column(actions, "action"), ElementsAre(path.action));
        EXPECT_THAT(TakeLog(LogType::Log),
                    Contains(fmt::format("[AdsService] CMP consent {}", *path.firebaseConsent ? "granted" : "denied")));
    } else {
        EXPECT_THAT(actions, IsEmpty());
    }
}

// Where no answer is needed, as with NotRequired and Unknown, or with cmp disabled even though the
// status is Required, both sides are told true. A consent obtained earlier leaves the analytics
// untouched and passes its grant or refusal to the mediation. A form's answer goes to both, and a
// failed update or form counts as a refusal for both.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConsentPathTest,
    testing::Values(
        ConsentPath{"NotRequired", "{}", "{}", nullptr, nullptr, true, true},
        ConsentPath{"Obtained", R"({"consent": {"status": "Obtained"}})", "{}", nullptr, nullptr, std::nullopt, true},
        ConsentPath{"ObtainedRefused", R"({"consent": {"status": "Obtained", "granted": false}})", "{}", nullptr,
                    nullptr, std::nullopt, false},
        ConsentPath{"Unknown", R"({"consent": {"status": "Unknown"}})", "{}", nullptr, nullptr, true, true},
        ConsentPath{"FormAccepted", R"({"consent": {"status": "Required"}})", "{}", "ConsentAccept", "grant", true,
                    true},
        ConsentPath{"FormDeclined", R"({"consent": {"status": "Required"}})", "{}", "ConsentDecline", "deny", false,
                    false},
        ConsentPath{"UpdateFails", R"({"consent": {"updateError": "offline"}})", "{}", nullptr, nullptr, false, false},
        ConsentPath{"FormFails", R"({"consent": {"status": "Required", "formError": "no form"}})", "{}", nullptr,
                    nullptr, false, false},
        ConsentPath{"Disabled", R"({"consent": {"status": "Required"}})", R"({"cmp": {"enabled": false}})", nullptr,
                    nullptr, true, true},
        ConsentPath{"EmptyAdvertisingId", R"({"lumarel": {"idfa": "00000000-0000-0000-0000-000000000000"}})", "{}",
                    nullptr, nullptr, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsStartUpTest, ReportsTheConsentStepsAndTheMediationStart) {
    SetSdkSettings(R"({"consent": {"updateError": "offline", "errorCode": 7}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    EXPECT_THAT(TakeLog(LogType::Warning), Contains("[AdsService] CMP error [7/offline]"));
    // A failed update ends the consent step without asking for the form, yet the mediation is
    // still started, once.
    EXPECT_THAT(Calls("consent", "ShowFormIfRequired"), IsEmpty());
    EXPECT_THAT(Column(Calls("applovin", "Initialize"), "call"), ElementsAre("Initialize"));
    EXPECT_THAT(Column(CallsWith("applovin", "LoadAd", "format", "Interstitial"), "adUnit"),
                ElementsAre("local-interstitial"));
}

TEST_F(AdsStartUpTest, AFailedMediationStartLeavesEveryRequestRefused) {
    SetSdkSettings(R"({"applovin": {"initSuccess": false}})");
    StartKit();
    // A minute gives a late start or a retry time to show up, so the absence of LoadAd below means
    // more than a slow start.
    RunSeconds(60);
    EXPECT_THAT(Column(Calls("firebase", "CrashlyticsLog"), "message"),
                Contains("[AdsService] MaxSdk initialization failure"));
    Answers answers;
    Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
    Velora::Ads().ShowInterstitial("inter_x", std::nullopt, answers.Callback());
    // No frame is run first, so both refusals must come from within the show calls.
    EXPECT_THAT(answers.results, ElementsAre(false, false));
    EXPECT_THAT(Calls("applovin", "LoadAd"), IsEmpty());
}

TEST_F(AdsStartUpTest, TooFewNetworksAreReportedAndAdsStartAllTheSame) {
    SetSdkSettings(R"({"applovin": {"networks": ["One", "Two"]}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    EXPECT_THAT(Column(Calls("firebase", "RecordException"), "message"),
                Contains("MaxSDK no networks available. SDK version local-1.0. Networks: 2 One,Two"));
}

TEST_F(AdsStartUpTest, SwitchedOffAdsStayOffAcrossLaunches) {
    // The first launch runs apart, so what the second one knows of it must come from saved state.
    // The calls counted after this block belong to the second launch alone.
    InNewProcess([&] {
        StartKit();
        ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
        Velora::Ads().ShowBanner();
        Velora::DisableAds();
        EXPECT_THAT(Column(Calls("applovin", "HideAdView"), "format"), ElementsAre("Banner", "MRec"));
        Answers answers;
        Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
        EXPECT_THAT(answers.results, ElementsAre(false));
    });

    StartKit();
    EXPECT_TRUE(Velora::IsAdsDisabled());
    // With ads off the service still counts as ready, so a game waiting for it isn't held up.
    EXPECT_TRUE(Velora::Ads().IsReady());
    EXPECT_THAT(Calls("consent", "UpdateConsentInfo"), IsEmpty());
    EXPECT_THAT(Calls("applovin", "Initialize"), IsEmpty());
}

TEST_F(AdsStartUpTest, ABannerAskedForBeforeTheStartIsShownOnceAdsAreUp) {
    CreateKit();
    ASSERT_TRUE(RunUntil(Velora::Initialized, 5));
    Velora::Ads().ShowBanner();
    // The kit is initialized before the ads are, so this request must be remembered rather than
    // passed on.
    EXPECT_THAT(Calls("applovin", "ShowAdView"), IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !Calls("applovin", "ShowAdView").empty(); }, 5));
    RunSeconds(2);
    EXPECT_EQ(Calls("applovin", "ShowAdView").size(), 1u);
    EXPECT_TRUE(Scenes::FindObject("Strip"));
}

TEST_F(AdsStartUpTest, ASecondStartUpEndsTheFirstOnesSubscriptions) {
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    Velora::DisableAds();
    Velora::EnableAds();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    RunSeconds(2);  // the new chain's first loads wait for their bids
    const std::size_t loads = CallsWith("applovin", "LoadAd", "format", "Rewarded").size();

    Answers answers;
    Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
    RunSeconds(4);
    ASSERT_TRUE(TapTestButton("CloseTestAd"));
    RunFrames(2);
    EXPECT_THAT(answers.results, ElementsAre(true));
    // One chain is left: the ad is reloaded once, not once per start-up.
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", "Rewarded").size(), loads + 1);
}

TEST_F(AdsStartUpTest, TheFirstChainStopsLoadingAfterASecondStartUpAlsoWithTheWatchdog) {
    // Rewarded loads never fill, so a chain keeps retrying and a leftover one would add to the
    // count.
    SetSdkSettings(R"({"applovin": {"noFill": ["Rewarded"]}})");
    ServeAdConfig(R"({"adConfig": {"adLoadWatchdog": {"enabled": true, "cooldown": 5}}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    RunSeconds(10);  // the first chain's retries are under way
    Velora::DisableAds();
    Velora::EnableAds();
    const std::size_t before = CallsWith("applovin", "LoadAd", "format", "Rewarded").size();
    // The waits of 2, 4 and 8 add up to 14 seconds, so all three retries fit into 20 and the next
    // must fall beyond it.
    RunSeconds(20);
    // One chain alone: its bid, then a load at once and retries 2, 4 and 8 s after each failure.
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", "Rewarded").size(), before + 4);
}

}  // namespace
}  // namespace gobble::velora
