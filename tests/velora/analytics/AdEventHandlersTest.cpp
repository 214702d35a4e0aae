/*
 * Feeds ad and consent events straight into the kit's analytics and checks what reaches firebase,
 * lumarel and adjust. The mediation is replaced by a fake that loads nothing, so the ad events
 * come from the tests' own Track calls. State is kept for an ad type between events: requests
 * count up an id, and the level or review id left by one event appears in later ones, so the order
 * of the Track calls matters. Start must come before Track, and some frames are run before the
 * records are read.
 */
#include "sdk/ApplovinMax.h"
#include "velora/KitTest.h"
#include "velora/analytics/AdEvents.h"
#include "velora/analytics/ConsentEvents.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Knows only its country.
class CountryOnlyMax final : public sdk::IApplovinMax {
public:
    std::string Version() const override { return "test"; }
    bool IsInitialized() const override { return true; }
    // Drops the callback unrun, so nothing that waits for the mediation's configuration goes on.
    void Initialize(std::function<void(const sdk::MaxSdkConfiguration&)>) override {}
    sdk::MaxSdkConfiguration Configuration() const override { return {true, "DE"}; }
    std::vector<sdk::MediatedNetworkInfo> AvailableMediatedNetworks() const override { return {}; }
    bool IsTablet() const override { return false; }
    void SetHasUserConsent(bool) override {}
    void SetUserId(const std::string&) override {}
    void ShowMediationDebugger() override {}
    sdk::MaxAdEvents& Events(sdk::MaxAdFormat) override { return _events; }
    void SetLocalExtraParameter(sdk::MaxAdFormat, const std::string&, const std::string&, const std::string&) override {
    }
    // Raises no loaded or failed event, so no ad_inter_load besides the tracked ones reaches the
    // counts.
    void LoadAd(sdk::MaxAdFormat, const std::string&) override {}
    void CreateAdView(sdk::MaxAdFormat, const std::string&, sdk::AdViewPosition) override {}
    void ShowAdView(sdk::MaxAdFormat, const std::string&) override {}
    void HideAdView(sdk::MaxAdFormat, const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    bool IsAdReady(sdk::MaxAdFormat, const std::string&) const override { return false; }
    void ShowAd(sdk::MaxAdFormat, const std::string&, const std::string&) override {}

private:
    // A member because Events hands out a reference; all formats share this one.
    sdk::MaxAdEvents _events;
};

class AdEventHandlersTest : public KitTest {
protected:
    // Starts the kit with the given adConfig, a JSON object that is spliced into the built-in
    // config; the default {} sets nothing. The order matters: the engine is up first, then the
    // fake and the config are put in place, so that StartKit finds both.
    void Start(const std::string& adConfig = "{}") {
        StartEngine();
        sdk::Provide<sdk::IApplovinMax>(std::make_shared<CountryOnlyMax>());
        SetBuiltInConfig(R"({"version": "5", "debug": true, "game_config": {"adConfig": )" + adConfig + "}}");
        StartKit();
    }

    template <class T>
    static void Track(T e) {
        Velora::Analytics().TrackEvent(std::move(e));
    }

    /// The names of the parameters of the one event of that name.
    std::vector<std::string> Names(std::string_view event) const {
        // Any number of events but one is reported here and gives an empty list, so the comparison
        // fails without reading past the end. Names come in the order of Keys, and the callers
        // compare that order too.
        const std::vector<JsonValue> events = Events("firebase", event);
        EXPECT_THAT(events, SizeIs(1)) << event;
        std::vector<std::string> names;
        if (events.size() == 1) {
            names = events[0].Keys();
        }
        return names;
    }

    // Lists Lumarel's shown and no-fill events as name:context, such as int_shown:level_between,
    // and passes over the others. The name of a call, and the context of a listed one, must be
    // text, as they are dereferenced.
    std::vector<std::string> LumarelNames() const {
        std::vector<std::string> names;
        for (const JsonValue& call : Calls("lumarel", "SendEvent")) {
            const std::string name = *call["name"].AsText();
            if (name.find("_shown") != std::string::npos || name.find("nofill") != std::string::npos) {
                names.push_back(name + ":" + *call["parameters"]["context"].AsText());
            }
        }
        return names;
    }

    static const sdk::MaxAdInfo& Ad() {
        static const sdk::MaxAdInfo ad{.adUnitIdentifier = "inter-unit",
                                       .networkName = "Net",
                                       .networkPlacement = "net-place",
                                       .creativeIdentifier = "creative",
                                       .placement = "level_between",
                                       .revenue = 0.25,
                                       .waterfallInfo = sdk::MaxWaterfallInfo{"fall", "test"}};
        return ad;
    }
};

TEST_F(AdEventHandlersTest, AnInterstitialsEventsCarryWhatItsEarlierEventsLeft) {
    Start(R"({"adjustAdRevenueEnabled": true})");
    constexpr AdType kInter = AdType::Interstitial;
    // A load before any request already reads id 1, and the first request keeps that number. The
    // second request makes it 2, which the second load and the impression carry, and the third
    // makes it 3 for the no-fill.
    Track(AdLoadedEvent(kInter, "inter-unit", Ad()));  // before any request
    Track(AdRequestEvent(kInter));
    Track(AdRequestEvent(kInter));
    Track(ShowAdsLevelContextEvent(kInter, LevelContext("main", 3, "main_3")));
    // The review id is kept for later events: the first load was tracked before it and has an
    // empty creative_review_id, the second has "review".
    Track(AdReviewCreativeIdGeneratedEvent("inter-unit", "review", kInter));
    Track(AdLoadedEvent(kInter, "inter-unit", Ad()));
    Track(AdStartEvent(kInter, "level_between", "inter-unit"));
    Track(AdRevenuePaidEvent(kInter, "inter-unit", Ad()));
    Track(AdShownEvent(kInter, "level_between", true, Ad()));
    Track(AdRequestEvent(kInter));
    Track(AdNoFillEvent(kInter, "level_fail"));
    RunFrames(3);

    EXPECT_THAT(Column(Events("firebase", "ad_inter_request"), "ad_request_id"), ElementsAre("1", "2", "3"));
    const std::vector<JsonValue> loads = Events("firebase", "ad_inter_load");
    ASSERT_THAT(loads, SizeIs(2));
    EXPECT_THAT(Column(loads, "ad_request_id"), ElementsAre("1", "2"));
    EXPECT_THAT(Column(loads, "creative_review_id"), ElementsAre("", "review"));
    // With no request to count from, the load time runs from the start, the same span as
    // unity_time.
    EXPECT_NEAR(*loads[0]["ad_load_time"].AsNumber(), *loads[0]["unity_time"].AsNumber(), 0.01)
        << "No request was timed";

    // Groups of names shared by several events. The join below strings them together in the order
    // given, because the vectors are compared element by element.
    const std::vector<std::string> game = {"initial_config_version", "current_config_version", "adjust_id"};
    const std::vector<std::string> session = {"session_id", "session_event_id", "unity_time"};
    const std::vector<std::string> level = {"level_type", "level_number", "level_name"};
    const std::vector<std::string> adInfo = {
        "country_code", "network_name", "network_placement", "creative_id", "creative_review_id", "currency", "value"};
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    EXPECT_EQ(Names("ad_inter_start"),
              join({game,
                    session,
                    level,
                    adInfo,
                    {"waterfall_name", "waterfall_test_name", "ad_request_id", "placement_id"}}));
    EXPECT_EQ(Names("ad_impression"),
              join({game, session, level, adInfo, {"ad_platform", "ad_source", "ad_unit_name", "ad_format"}}));
    EXPECT_EQ(Names("ad_inter_impression"),
              join({game,
                    session,
                    level,
                    adInfo,
                    {"waterfall_name", "waterfall_test_name", "ad_request_id", "ad_show_time", "placement_id"}}));
    // The same four closing names as in ad_impression, but ad_format comes second here.
    EXPECT_EQ(Names("ad_revenue"),
              join({game, session, level, adInfo, {"ad_platform", "ad_format", "ad_source", "ad_unit_name"}}));
    // No ad was filled, so the names that describe an ad are absent.
    EXPECT_EQ(Names("ad_inter_nofill"), join({game, session, level, {"ad_request_id", "placement_id"}}));

    EXPECT_THAT(Column(Events("firebase", "ad_inter_start"), "level_name"), ElementsAre("main_3"));
    EXPECT_THAT(Column(Events("firebase", "ad_inter_start"), "country_code"), ElementsAre("DE"));
    EXPECT_THAT(Column(Events("firebase", "ad_impression"), "ad_format"), ElementsAre("interstitial"));
    EXPECT_THAT(Column(Events("firebase", "ad_inter_impression"), "ad_request_id"), ElementsAre("2"));
    EXPECT_THAT(Column(Events("firebase", "ad_inter_nofill"), "level_name"), ElementsAre(""))
        << "A request forgets the level of the ad before";
    EXPECT_THAT(Column(Events("firebase", "ad_inter_nofill"), "ad_request_id"), ElementsAre("3"));
    EXPECT_THAT(LumarelNames(), ElementsAre("int_shown:level_between", "int_nofill:level_fail"));

    const std::vector<JsonValue> revenue = Calls("adjust", "TrackAdRevenue");
    ASSERT_THAT(revenue, SizeIs(1));
    // The text is compared whole, so a change in the order of the fields or in the way 0.25 is
    // written fails here.
    EXPECT_EQ(revenue[0].ToString(),
              R"({"call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":0.25,"currency":"USD",)"
              R"("network":"Net","unit":"inter-unit","placement":"level_between"})");
}

TEST_F(AdEventHandlersTest, RewardedAdsAreShownToLumarelEvenWithoutTheReward) {
    Start();
    Track(AdShownEvent(AdType::Rewarded, "hint", false, Ad()));
    Track(AdShownEvent(AdType::Banner, "banner", true, Ad()));
    Track(AdRevenuePaidEvent(AdType::Rewarded, "reward-unit", Ad()));
    Track(AdRewardedReplaceEvent("reward_not_loaded", "InterNet", 0.5, std::nullopt, 0));
    Track(AdRewardedReplaceEvent("inter_gt_cpm", "InterNet", 0.5, "RewardNet", 0.25));
    RunFrames(3);

    // The context is the event's "hint", not the ad's own placement "level_between", and the
    // banner leaves no entry.
    EXPECT_THAT(LumarelNames(), ElementsAre("rew_shown:hint"));
    EXPECT_THAT(Calls("adjust", "TrackAdRevenue"), IsEmpty()) << "Adjust's ad revenue is off by default";
    EXPECT_THAT(Events("firebase", "ad_reward_impression"), SizeIs(1));
    const std::vector<JsonValue> replaced = Events("firebase", "ad_reward_replace");
    ASSERT_THAT(replaced, SizeIs(2));
    // Without a rewarded ad to compare, its network is absent and must read back as null rather
    // than as an empty text.
    EXPECT_TRUE(replaced[0]["reward_network"].IsNull());
    EXPECT_EQ(replaced[1]["reward_network"].AsText(), "RewardNet");
    EXPECT_EQ(replaced[1]["reward_cpm"].AsNumber(), 0.25);
}

TEST_F(AdEventHandlersTest, ABlockIsNamedAfterItsFormatAndReadsTheContextOfItsAdType) {
    Start();
    // Two MRec requests bring that type's id to 2. Native and splash screen blocks read it, so
    // they share the MRec context, while the rewarded block finds no request of its own type and
    // reads 1.
    Track(AdRequestEvent(AdType::MRec));
    Track(AdRequestEvent(AdType::MRec));
    Track(AdLoadBlockEvent("Net", sdk::AppHarbrAdFormat::Native, "c", "u", "adult"));
    Track(AdLoadBlockEvent("Net", sdk::AppHarbrAdFormat::SplashScreen, "c", "u", "malware"));
    Track(AdLoadBlockEvent("Net", sdk::AppHarbrAdFormat::Rewarded, "c", "u", "noise"));
    RunFrames(3);

    EXPECT_THAT(Column(Events("firebase", "ad_native_block"), "ad_request_id"), ElementsAre("2"));
    EXPECT_THAT(Column(Events("firebase", "ad_splash_screen_block"), "ad_request_id"), ElementsAre("2"));
    // The name comes from the format, hence ad_rewarded_block, where events named after the ad
    // type begin with ad_reward_, as in ad_reward_impression.
    EXPECT_THAT(Column(Events("firebase", "ad_rewarded_block"), "ad_request_id"), ElementsAre("1"));
    EXPECT_THAT(Column(Events("firebase", "ad_native_block"), "block_reasons"), ElementsAre("adult"));
}

TEST_F(AdEventHandlersTest, ConsentAndTheMediationsStartAreReportedWithTheirLoadTime) {
    Start();
    using Status = sdk::NetworkInitializationStatus;
    Track(ConsentStatusEvent(sdk::ConsentStatus::Required));
    Track(ConsentStatusEvent(sdk::ConsentStatus::Obtained));
    Track(ConsentErrorEvent("form", 3, "cmp", 1.5, "closed"));
    Track(ApplovinMaxInitEvent("13.0", {{"a", Status::InitializedSuccess},
                                        {"b", Status::InitializedSuccess},
                                        {"c", Status::InitializedFailure},
                                        {"d", Status::DoesNotApply},
                                        {"e", Status::Initializing}}));
    RunFrames(3);

    // The ads' own start-up may have reported a status before these two.
    const auto lastTwo = [](std::vector<std::string> values) {
        // A shorter list is returned whole, which avoids stepping back before its beginning and
        // lets the match fail plainly.
        return values.size() < 2 ? values : std::vector(values.end() - 2, values.end());
    };
    EXPECT_THAT(lastTwo(Column(Events("firebase", "consent_cmp_status"), "cmp_status")),
                ElementsAre("Required", "Obtained"));
    // The status is also set as a custom key under CMP, which must go through the same two values;
    // other keys are passed over.
    std::vector<std::string> cmpKeys;
    for (const JsonValue& call : Calls("firebase", "SetCustomKey")) {
        if (call["key"].AsText() == "CMP") cmpKeys.push_back(*call["value"].AsText());
    }
    EXPECT_THAT(lastTwo(cmpKeys), ElementsAre("Required", "Obtained"));
    EXPECT_EQ(Names("consent_cmp_error"),
              (std::vector<std::string>{"initial_config_version", "current_config_version", "adjust_id", "session_id",
                                        "session_event_id", "unity_time", "unity_language", "os_language",
                                        "process_time", "activity_time", "consent_type", "error_type", "error_code",
                                        "error_message", "duration"}));
    const std::vector<JsonValue> started = Events("firebase", "maxsdk_init");
    ASSERT_THAT(started, SizeIs(1));
    // Of the five networks a and b succeeded, c failed and e is still initializing. d has
    // DoesNotApply, which none of the four counts includes, so they add up to 4 while the log line
    // below says 5.
    EXPECT_EQ(started[0]["networks_init_success"].AsNumber(), 2);
    EXPECT_EQ(started[0]["networks_init_failure"].AsNumber(), 1);
    EXPECT_EQ(started[0]["networks_not_initialized"].AsNumber(), 0);
    EXPECT_EQ(started[0]["networks_initializing"].AsNumber(), 1);
    EXPECT_THAT(TakeLog(LogType::Log), Contains("ApplovinMaxInit with [5] mediated networks"));
}

}  // namespace
}  // namespace gobble::velora
