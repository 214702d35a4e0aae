/*
 * Starts the whole kit against simulated SDKs and checks what Firebase, Lumarel and Adjust are
 * given for each tracked event. A test sets the SDK answers first, starts the kit, tracks events,
 * and then runs frames, because the main thread drains the tracked events there. After that it
 * reads the recorded calls back through Events, Calls and Column. Launches that must not share
 * memory run in processes of their own and have only the stored data in common.
 */
#include <numeric>
#include <thread>

#include "engine/core/Error.h"
#include "velora/KitTest.h"
#include "velora/analytics/AdEvents.h"
#include "velora/analytics/KitEvents.h"
#include "velora/analytics/LevelEventHandlers.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/UAService.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The kit on a debug device, whose console shows the errors that analytics logs.
class AnalyticsServiceTest : public KitTest {
protected:
    // The game configuration is spliced in as raw JSON, so it must be a complete JSON value.
    // Taking the errors and warnings at the end discards those of the start, which lets the tests
    // compare the log with an exact list of what they cause themselves.
    void StartDebugKit(const std::string& gameConfig = "{}") {
        SetBuiltInConfig(R"({"version": "5", "debug": true, "game_config": )" + gameConfig + "}");
        StartKit();
        TakeLog(LogType::Error);
        TakeLog(LogType::Warning);
    }

    // Being static, it can be called from the lambdas of other threads, which capture no fixture.
    template <class T>
    static void Track(T e) {
        Velora::Analytics().TrackEvent(std::move(e));
    }

    static LevelContext Main(int number) { return {"main", number, "main_" + std::to_string(number)}; }

    // Leaves out the exception events, so that a failure reported along the way does not disturb a
    // check of names. A test that counts those events has to use EventNames itself.
    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names = EventNames("firebase");
        std::erase(names, "velora_exception");
        return names;
    }
};

TEST_F(AnalyticsServiceTest, StartUpEventsKeepTheirOrderAndTheSecondLaunchCountsOn) {
    // The first launch gets its own process. The launch further down can then know the user id,
    // the Adjust id and the session count only from storage.
    InNewProcess([&] {
        StartEngine();
        Track(LevelRestartEvent(9));  // long before the kit is there
        StartKit();
    });
    const std::vector<std::string> names = FirebaseNames();
    // An assertion rather than an expectation, because the next check reads eight names from the
    // start and would run past the end of a shorter list.
    ASSERT_THAT(names, SizeIs(testing::Ge(10u)));
    // The restart was tracked before the kit started and still comes out between the load events
    // and the start events, so waiting events keep their place.
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 8),
                ElementsAre("unity_load", "unity_load", "unity_load", "unity_load", "subsystem_load", "level_restart",
                            "first_game_start", "game_start"));
    EXPECT_THAT(
        Column(Events("firebase", "unity_load"), "phase"),
        ElementsAre("SubsystemRegistration", "AfterAssembliesLoaded", "BeforeSplashScreen", "RuntimeInitialized"));
    EXPECT_THAT(Column(Events("firebase", "subsystem_load"), "subsystem_name"), Contains("Lumarel"));
    // Tracked before the kit was there, the restart carries session 0, while the game start of the
    // second launch reports session 2.
    EXPECT_THAT(Column(Events("firebase", "level_restart"), "session_id"), ElementsAre("0"));
    EXPECT_THAT(Column(Events("firebase", "game_start"), "session_event_id"), ElementsAre("1"));
    const std::vector<JsonValue> firstStart = Events("firebase", "first_game_start");
    ASSERT_THAT(firstStart, SizeIs(1));
    EXPECT_THAT(*firstStart[0]["velora_user_id"].AsText(), SizeIs(26));
    EXPECT_THAT(Calls("adjust", "GetAdId"), SizeIs(1));

    // From here on Events and Calls show the second launch alone, which is why first_game_start,
    // found once above, is now expected to be absent.
    InNewProcess([&] { StartKit(); });
    EXPECT_THAT(Events("firebase", "first_game_start"), IsEmpty());
    EXPECT_THAT(Column(Events("firebase", "game_start"), "session_id"), ElementsAre("2"));
    EXPECT_THAT(Column(Events("firebase", "game_start"), "velora_user_id"),
                ElementsAre(*firstStart[0]["velora_user_id"].AsText()));
    EXPECT_THAT(Column(Events("firebase", "game_start"), "adjust_id"), ElementsAre("local-adjust-id"));
    EXPECT_THAT(Calls("adjust", "GetAdId"), IsEmpty()) << "The id is kept from the first launch";
    std::vector<std::string> parameters;
    for (const JsonValue& call : Calls("adjust", "AddGlobalCallbackParameter")) {
        parameters.push_back(*call["key"].AsText() + "=" + *call["value"].AsText());
    }
    EXPECT_THAT(parameters, Contains("session_id=2"));
}

TEST_F(AnalyticsServiceTest, ALevelReachesEveryOutputOfItsHandler) {
    StartDebugKit(R"({"adConfig": {"adjustFirstLevelStartToken": "first-level"}})");
    Track(LevelStartEvent(Main(1)));
    RunSeconds(2);
    // A duration of 0 leaves the measuring to the kit. Level 1 started two seconds earlier and
    // gets about 2.0, the skip has no start and stays at 0.0, and the failure below keeps the 1.5
    // it was given.
    Track(LevelCompleteEvent(Main(1), 0, std::nullopt));
    Track(LevelCompleteEvent({"skip", 1, "skip_1"}, 0, LevelProgress{4}));
    Track(LevelFailEvent(Main(2), 1.5, std::nullopt, "spikes"));
    RunFrames(3);

    EXPECT_THAT(FirebaseNames(), testing::IsSupersetOf({"first_level_start", "level_start"}));
    const auto firstStart = Events("firebase", "first_level_start");
    ASSERT_THAT(firstStart, SizeIs(1));
    // Searches the text of the whole event, so the level number may not turn up under any key.
    EXPECT_EQ(firstStart[0].ToString().find("level_number"), std::string::npos);
    EXPECT_THAT(Column(Events("firebase", "level_start"), "level_name"), ElementsAre("main_1"));

    const auto completes = Events("firebase", "level_complete");
    ASSERT_THAT(completes, SizeIs(2));
    EXPECT_NEAR(*completes[0]["duration"].AsNumber(), 2.0, 0.1);
    EXPECT_EQ(*completes[1]["duration"].AsNumber(), 0.0) << "A skip was never started";
    EXPECT_EQ(*completes[1]["move_count"].AsNumber(), 4);
    EXPECT_THAT(Column(Events("firebase", "level_fail"), "duration"), ElementsAre("1.5"));
    EXPECT_THAT(Column(Events("firebase", "level_fail"), "reason"), ElementsAre("spikes"));

    std::vector<std::string> lumarel;
    // Lumarel is sent other events as well, so only the level events are kept. The context is
    // itself a text that holds JSON, hence the escaped quotes: four moves give {"moveCount":4},
    // and an event without progress gives an empty text.
    for (const JsonValue& call : Calls("lumarel", "SendEvent")) {
        const std::string name = *call["name"].AsText();
        if (name.starts_with("level_")) lumarel.push_back(name + " " + call["parameters"]["context"].ToString());
    }
    EXPECT_THAT(lumarel, ElementsAre(R"(level_start "")", R"(level_complete "")",
                                     R"(level_complete "{\"moveCount\":4}")", R"(level_fail "")"));
    // Four events were tracked, but only the start of level 1 matches the configured token. The
    // call is named after that token, not after the event.
    const auto adjust = Calls("adjust", "TrackEvent");
    ASSERT_THAT(adjust, SizeIs(1));
    EXPECT_EQ(adjust[0]["name"].AsText(), "first-level");
    EXPECT_EQ(adjust[0]["parameters"].ToString(), R"({"level_type":"main","level_name":"main_1"})");
    EXPECT_THAT(TakeLog(LogType::Log),
                Contains("LevelStartEvent Level:LevelType: main, LevelNumber: 1, LevelName: main_1"));
}

TEST_F(AnalyticsServiceTest, AnOutputThatFailsLeavesTheOthersOfItsEvent) {
    // Only LogEvent of Firebase is made to fail. The calls that still reach Lumarel and Adjust
    // show that the failure of one output does not end the handling of the event.
    SetSdkSettings(R"({"firebase": {"fail": ["LogEvent"]}})");
    StartDebugKit(R"({"adConfig": {"adjustFirstLevelStartToken": "first-level"}})");
    Track(LevelStartEvent(Main(1)));
    RunFrames(3);

    std::vector<std::string> lumarel;
    for (const JsonValue& call : Calls("lumarel", "SendEvent")) lumarel.push_back(*call["name"].AsText());
    EXPECT_THAT(lumarel, Contains("level_start"));
    EXPECT_THAT(Calls("adjust", "TrackEvent"), SizeIs(1));
    EXPECT_THAT(TakeLog(LogType::Error),
                Contains(HasSubstr("[AnalyticsService] Failure while tracking firebase event")));
}

TEST_F(AnalyticsServiceTest, WithAdjustDisabledOnlyEventsForAdjustSayIt) {
    SetSdkSettings(R"({"adjust": {"enabled": false}})");
    StartDebugKit();
    Track(LevelStartEvent(Main(3)));
    Track(LevelCompleteEvent(Main(3), 0, std::nullopt));
    RunFrames(3);

    EXPECT_THAT(FirebaseNames(), testing::IsSupersetOf({"level_start", "level_complete"}));
    // Two events were tracked, yet exactly one error is logged and IsEnabled is asked once, so an
    // event without an output for Adjust neither asks nor complains.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(StartsWith("[AnalyticsService] Adjust disabled")));
    EXPECT_THAT(Calls("adjust", "IsEnabled"), SizeIs(1));
}

TEST_F(AnalyticsServiceTest, EventsOnlyForTheContextsOrForNoHandlerSendNothing) {
    StartDebugKit();
    // This event and the next one have handlers that send nothing, so they cause no warning. The
    // purchase event has no handler, and its warning must be the only one in the log.
    Track(ShowAdsLevelContextEvent(AdType::Interstitial, Main(2)));
    Track(AdReviewCreativeIdGeneratedEvent("unit", "creative", AdType::Interstitial));
    Track(PurchaseAdditionalListenerActionEvent("buy"));
    Track(LevelRestartEvent(2));
    Track(LevelRestartEvent(2));
    RunFrames(3);

    const auto restarts = Events("firebase", "level_restart");
    ASSERT_THAT(restarts, SizeIs(2));
    // The ids of the two equal restarts differ by exactly one, so repeated events are numbered
    // separately and not merged.
    EXPECT_EQ(*restarts[1]["session_event_id"].AsNumber(), *restarts[0]["session_event_id"].AsNumber() + 1);
    EXPECT_THAT(Column(restarts, "level_num"), ElementsAre("2", "2"));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("[AnalyticsService] No event handler found for "
                                                       "[gobble::velora::PurchaseAdditionalListenerActionEvent]"));

    // A second handler for the same event type is refused with an error instead of replacing the
    // first. The level start tracked afterwards is sent once, so the first handler is still in
    // place and the refused one adds nothing.
    EXPECT_THAT(
        [] { Velora::Analytics().RegisterEventHandler(std::make_shared<LevelStartEventHandler>()); },
        testing::ThrowsMessage<ArgumentError>("Event handler already registered for gobble::velora::LevelStartEvent"));
    Track(LevelStartEvent(Main(4)));
    RunFrames(2);
    EXPECT_THAT(Events("firebase", "level_start"), SizeIs(1));
}

TEST_F(AnalyticsServiceTest, AnAdjustIdOfNoUseIsAskedForThreeTimesALaunch) {
    SetSdkSettings(R"({"adjust": {"adId": "", "sessionAdId": "GDPR_Consent"}})");
    StartDebugKit();
    for (int i = 0; i < 5; ++i) Track(LevelRestartEvent(i));
    RunFrames(5);

    // The limit counts for the whole launch, not for each event: five restarts are tracked, but
    // the id is asked for three times. The restarts are not held back for it and go out with an
    // empty adjust_id.
    EXPECT_THAT(Calls("adjust", "GetAdId"), SizeIs(3));
    EXPECT_THAT(Column(Events("firebase", "level_restart"), "adjust_id"), Contains("").Times(5));
}

TEST_F(AnalyticsServiceTest, AFailingFirebaseCannotFeedItsOwnErrors) {
    SetSdkSettings(R"({"firebase": {"fail": ["LogEvent"]}})");
    StartDebugKit();
    for (int i = 0; i < 3; ++i) Track(LevelRestartEvent(i));
    // Many more frames than three events need, so that an error that kept causing new errors would
    // have time to show.
    RunFrames(30);

    // Each event that fails makes one exception event at most, whose own failure makes none.
    const std::vector<std::string> names = EventNames("firebase");
    const auto failures = std::ranges::count(names, "velora_exception");
    // The right side counts the events that are not exceptions. The bound is relative because the
    // events of the start fail too: ten names with five exceptions pass as 5 <= 5, while one more
    // exception would make it 6 <= 5.
    EXPECT_LE(failures, static_cast<long>(names.size()) - failures);
    // Calls that fail are recorded too, so all three restarts are still found.
    EXPECT_THAT(Events("firebase", "level_restart"), SizeIs(3));
}

TEST_F(AnalyticsServiceTest, AnAttributionReachesTheCampaignTypeLumarelAndFirebase) {
    SetSdkSettings(R"({"adjust": {"attribution": {"network": "Ads Net", "campaign": "spring_cpi_1",
                                                  "trackerToken": "tt"}}})");
    StartDebugKit();
    RunFrames(3);

    // The attribution has no field for the type, so it has to be derived from the texts, of which
    // the campaign contains "cpi".
    EXPECT_EQ(Velora::UA().GetCampaignType(), CampaignType::CPI_CPM);
    std::vector<std::string> contexts;
    for (const JsonValue& call : Calls("lumarel", "SendEvent")) {
        if (call["name"].AsText() == "conversion_data") contexts.push_back(*call["parameters"]["context"].AsText());
    }
    // The context is a JSON text compared character by character, so the order of its fields
    // matters. Fields that the attribution leaves out, such as adgroup and currency, are written
    // as empty texts.
    EXPECT_THAT(contexts, ElementsAre(R"({"adid":"local-adjust-id","network":"Ads Net","campaign":"spring_cpi_1",)"
                                      R"("adgroup":"","creative":"","trackerToken":"tt","currency":""})"));
    const std::vector<JsonValue> changes = Events("firebase", "attribution_change");
    ASSERT_THAT(changes, SizeIs(1));
    // Comparing vectors checks the order of the keys as well as the set, so a parameter added to
    // this event, even a common one, breaks the test.
    EXPECT_EQ(changes[0].Keys(),
              (std::vector<std::string>{"initial_config_version", "current_config_version", "adjust_id", "att_network",
                                        "att_campaign", "att_creative", "att_adid", "att_adgroup", "att_tracker_token",
                                        "cost", "currency"}));
    // The attribution names no cost, and it is sent as the number 0 rather than left out.
    EXPECT_EQ(changes[0]["cost"].AsNumber(), 0.0);
}

TEST_F(AnalyticsServiceTest, ThreadsThatTrackAtOnceLoseAndReorderNothing) {
    StartDebugKit();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The level number carries both the thread and the step: step 7 of thread 2 is sent as
            // 2007 and split again below into 2 and 7. This works as long as kEach does not exceed
            // 1000.
            for (int i = 0; i < kEach; ++i) Track(LevelRestartEvent(t * 1000 + i));
        });
    }
    RunFrames(2);  // the main thread drains while they track
    for (std::thread& thread : threads) thread.join();
    // Once the threads are joined nothing can be added, so these frames drain whatever came after
    // the earlier ones. Without them the last events could be missing.
    RunFrames(2);

    std::vector<std::vector<int>> seen(kThreads);
    for (const std::string& level : Column(Events("firebase", "level_restart"), "level_num")) {
        const int number = std::stoi(level);
        seen[number / 1000].push_back(number % 1000);
    }
    std::vector<int> expected(kEach);
    std::iota(expected.begin(), expected.end(), 0);
    // Only the order within a thread is fixed; how the threads interleave is not checked. Equality
    // with 0 to 49 also reveals an event that was lost or sent twice.
    for (const std::vector<int>& each : seen) EXPECT_EQ(each, expected);
}

}  // namespace
}  // namespace gobble::velora
