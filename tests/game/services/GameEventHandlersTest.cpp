/*
 * Checks which analytics events reach each outside SDK, with what parameters and in what order.
 * The first test registers the game's handlers on a bare kit and tracks events by hand. The others
 * play a level inside InNewProcess and read the recorded SDK calls afterwards, first with healthy
 * SDKs and then with one that is late, missing or switched off. The handlers may be registered
 * only once per analytics service.
 */
#include <set>

#include "game/GameTest.h"
#include "game/services/GameEventHandlers.h"

namespace gobble::game {
namespace {

using testing::Contains;
using testing::ElementsAre;

using GameEventHandlersTest = velora::KitTest;

TEST_F(GameEventHandlersTest, TheGamesEventsAreNamedAndOrderedAsTheDashboardsExpect) {
    // On a first start the same version is both the initial and the current one, so both
    // parameters read "4" below.
    SetBuiltInConfig(R"({"version": "4", "debug": true})");
    StartKit();
    RegisterGameEventHandlers(velora::Velora::Analytics());
    velora::IAnalyticsService& analytics = velora::Velora::Analytics();
    analytics.TrackEvent(ShowAdEvent(AdId::Reward, 3, "IngameHintLevel"));
    analytics.TrackEvent(ShowSolutionEvent(true, 3));
    analytics.TrackEvent(ShowSolutionEvent(false, 4));
    analytics.TrackEvent(LivesEvent(EnumName(LivesEventId::no_lives_show), 5));
    analytics.TrackEvent(CrossPromoEvent(EnumName(CrossPromoEventId::cross_promo_show), 7, 2, "RVK_1"));
    // Gives the tracked events a few frames to pass through the handlers to the outputs.
    RunFrames(3);

    const std::vector<std::string> game = {"initial_config_version", "current_config_version", "adjust_id"};
    // Joins two key lists in the given order. For example, with({"level_num"}, game) gives
    // level_num, initial_config_version, current_config_version, adjust_id.
    const auto with = [&game](std::vector<std::string> first, std::vector<std::string> last) {
        first.insert(first.end(), last.begin(), last.end());
        return first;
    };
    // The place of the shared parameters differs by event: show_ad has them before its own, the
    // other two after.
    const std::pair<std::string, std::vector<std::string>> events[] = {
        {"show_ad", with(game, {"ad_type", "place", "level_num"})},
        {"no_lives_show", with({"level_num"}, game)},
        {"cross_promo_show", with({"level_num", "num_show", "video_name"}, game)},
    };
    for (const auto& [name, keys] : events) {
        const std::vector<velora::JsonValue> sent = Events("firebase", name);
        ASSERT_EQ(sent.size(), 1u) << name;
        // Compares the keys as a sequence, so a right set of keys in the wrong order fails as
        // well.
        EXPECT_EQ(sent[0].Keys(), keys) << name;
    }
    // The level number went in as the integer 3 and leaves as the text "3" in this event.
    EXPECT_EQ(Events("firebase", "show_ad")[0].ToString(),
              R"({"initial_config_version":"4","current_config_version":"4","adjust_id":"local-adjust-id",)"
              R"("ad_type":"Reward","place":"IngameHintLevel","level_num":"3"})");
    // Booleans are sent as capitalised text, not as JSON booleans.
    EXPECT_THAT(Column(Events("firebase", "show_solution"), "is_free"), ElementsAre("True", "False"));
    EXPECT_EQ(Events("firebase", "cross_promo_show")[0]["level_num"].AsInteger(), 7);
    // The log line lists only the event's own parameters, without the shared ones that were added
    // for Firebase.
    EXPECT_THAT(TakeLog(LogType::Log), Contains("Velora event cross_promo_show: level_num = 7, num_show = 2, "
                                                "video_name = RVK_1"));

    // A second registration on the same service is refused with an exception, not quietly ignored.
    EXPECT_THROW(RegisterGameEventHandlers(velora::Velora::Analytics()), ArgumentError);
}

using GameAnalyticsTest = GameTest;

TEST_F(GameAnalyticsTest, AWonFirstLevelIsReportedInTheOrderOfThePlay) {
    // Adjust records an event under its token, so this value is what the check on Adjust looks
    // for.
    gameConfig = R"("adConfig": {"adjustFirstLevelStartToken": "first-level"})";
    // Ends once the next button shows, before level 2 begins, so the expected list holds a single
    // level_start.
    InNewProcess([&] {
        StartGame();
        Player::Press(Key::W);
        WaitUntilVisible("NextButton");
    });
    std::vector<std::string> names = EventNames("firebase");
    // These two loading events are left out, so that the list below fixes the order of the rest
    // alone.
    std::erase_if(names, [](const std::string& name) { return name == "unity_load" || name == "subsystem_load"; });
    // The ads start while the loading screen shows, well before the first level.
    EXPECT_THAT(names, ElementsAre("first_game_start", "game_start", "consent_cmp_status", "maxsdk_init",
                                   "ad_banner_request", "ad_inter_request", "ad_reward_request", "ad_banner_first_load",
                                   "ad_banner_load", "ad_inter_first_load", "ad_inter_load", "ad_reward_first_load",
                                   "ad_reward_load", "first_level_start", "level_start", "level_complete"));
    EXPECT_THAT(Column(Events("firebase", "level_complete"), "level_name"), ElementsAre("main_1"));
    std::vector<std::string> lumarel;
    // Lumarel receives other events too; only the start of the game and the level events are
    // compared.
    for (const std::string& name : EventNames("lumarel")) {
        if (name.starts_with("level_") || name == "game_start") lumarel.push_back(name);
    }
    EXPECT_THAT(lumarel, ElementsAre("game_start", "level_start", "level_complete"));
    EXPECT_THAT(EventNames("adjust"), ElementsAre("first-level"));

    // The save lives on into this process, but the recorded calls start afresh. So
    // first_game_start is absent, the session is the second, and the level after the won one is
    // started.
    InNewProcess([&] { StartGame(); });
    EXPECT_THAT(Events("firebase", "first_game_start"), testing::IsEmpty());
    EXPECT_THAT(Column(Events("firebase", "game_start"), "session_id"), ElementsAre("2"));
    EXPECT_THAT(Column(Events("firebase", "level_start"), "level_number"), ElementsAre("2"));
}

/// An outside SDK that comes late, never comes or is switched off.
struct UnwellSdk {
    // Becomes part of the test name, so it may hold only letters and digits.
    const char* name;
    // JSON for SetSdkSettings, which replaces the healthy behaviour of one SDK.
    const char* sdkSettings;
    bool firebaseSends;  // whether Firebase is ready before the launch ends
    // Whether the token for the first level start is expected to reach Adjust.
    bool adjustSends;
};

class UnwellSdkTest : public GameTest, public testing::WithParamInterface<UnwellSdk> {};

TEST_P(UnwellSdkTest, CostsTheOtherOutputsNothingAndDoublesOrReordersNoEvent) {
    const UnwellSdk& sdk = GetParam();
    // Has to come before the process starts, because the SDKs meet these settings during the
    // launch.
    SetSdkSettings(sdk.sdkSettings);
    gameConfig = R"("adConfig": {"adjustFirstLevelStartToken": "first-level"})";
    InNewProcess([&] {
        StartGame();
        Player::Press(Key::W);
        WaitUntilVisible("NextButton");
        RunSeconds(10);  // long enough for a late Firebase to come up, and for the next level to start
    });

    std::vector<std::string> firebase = EventNames("firebase");
    // Where these fall depends on when Firebase came up and on what was logged meanwhile.
    std::erase_if(firebase, [](const std::string& name) {
        // The recorded exceptions are dropped as well, since an SDK in trouble may log some of its
        // own.
        return name == "unity_load" || name == "subsystem_load" || name == "velora_exception";
    });
    if (sdk.firebaseSends) {
        // The same sequence as in a healthy launch, with the start of level 2 at the end. Events
        // that happened before Firebase was ready must therefore be held back and sent in their
        // original order.
        EXPECT_THAT(firebase,
                    ElementsAre("first_game_start", "game_start", "consent_cmp_status", "maxsdk_init",
                                "ad_banner_request", "ad_inter_request", "ad_reward_request", "ad_banner_first_load",
                                "ad_banner_load", "ad_inter_first_load", "ad_inter_load", "ad_reward_first_load",
                                "ad_reward_load", "first_level_start", "level_start", "level_complete", "level_start"));
        // Each carries its own session event id and clock, so an event sent twice shows as a repeated line.
        std::set<std::string> sent;
        // The set holds whole calls as text, and insert reports false for one that is already
        // there. The two level_start events pass because their parameters differ.
        for (const velora::JsonValue& call : Calls("firebase", "LogEvent")) {
            if (call["name"].AsText() == "velora_exception") continue;  // these carry no session context
            EXPECT_TRUE(sent.insert(call.ToString()).second) << "sent twice: " << call.ToString();
        }
    } else {
        // An SDK that never gets ready receives nothing at all, not even a part of the events.
        EXPECT_THAT(firebase, testing::IsEmpty());
    }
    std::vector<std::string> lumarel = EventNames("lumarel");
    std::erase_if(lumarel, [](const std::string& name) { return !name.starts_with("level_") && name != "game_start"; });
    // Expected in every case, since Lumarel must not wait for Firebase or Adjust.
    EXPECT_THAT(lumarel, ElementsAre("game_start", "level_start", "level_complete", "level_start"));
    // Two levels start in this run, but only the first one is reported to Adjust, so the list
    // holds one entry or none.
    EXPECT_EQ(EventNames("adjust"),
              sdk.adjustSends ? std::vector<std::string>{"first-level"} : std::vector<std::string>{});
}

// Firebase is taken through a delay, a refusal and a check that never returns; Adjust is switched
// off. The delay of 8 seconds ends within the 10 seconds the test waits after the win, so this
// case must still deliver everything. The lambda at the end names the tests after the rows, for
// example FirebaseLate.
INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwellSdkTest,
    testing::Values(
        UnwellSdk{"FirebaseLate", R"({"firebase": {"dependencyDelay": 8}})", true, true},
        UnwellSdk{"FirebaseUnavailable", R"({"firebase": {"dependencyStatus": "UnavailableOther"}})", false, true},
        UnwellSdk{"FirebaseNeverAnswers", R"({"firebase": {"stall": ["CheckAndFixDependencies"]}})", false, true},
        UnwellSdk{"AdjustDisabled", R"({"adjust": {"enabled": false}})", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gobble::game
