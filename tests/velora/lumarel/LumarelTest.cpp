/*
 * Runs Lumarel through short sessions and checks the events, settings file and logs that come out.
 * A test starts the kit or just the engine, calls Lumarel's static functions or lets frames and
 * the clock pass, then reads back what was recorded under "lumarel". State lives in statics, so a
 * test that needs two launches puts the first in InNewProcess and leaves the data folder to link
 * them.
 */
#include "engine/core/BuildFacts.h"
#include "velora/KitTest.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LumarelTest : public KitTest {
protected:
    std::vector<std::string> Sent(std::string_view event, std::string_view key) const {
        return Column(Events("lumarel", event), key);
    }

    // A ping carries its samples as text holding a JSON list, hence the second parse. Two pings
    // with "[60,60]" and "[60]" give 2 and 1.
    std::vector<std::size_t> SampleCounts() const {
        std::vector<std::size_t> counts;
        for (const std::string& fps : Sent("ping", "fps")) counts.push_back(JsonValue::Parse(fps).Items().size());
        return counts;
    }
};

TEST_F(LumarelTest, TheSettingsFileIsExactAndFeedsTheNextLaunch) {
    ServeConfig(R"({"version": "12"})");
    InNewProcess([&] {
        StartKit();
        Lumarel::LevelStart(7);
        Lumarel::StageStart(7, 2);
        Lumarel::SendAttribution("net", "camp \"A\"", "cre", "tok", "ext", "group");
        Lumarel::NoAds();
    });
    // The whole text is compared, so renaming, reordering or adding a saved field fails here, as
    // does a lost escape.
    EXPECT_EQ(
        ReadDataFile("LumarelSettings.json"),
        R"({"deviceId":"0123456789abcdef","source":"net","campaign":"camp \"A\"","creative":"cre","tracker":"tok",)"
        R"("externalDeviceId":"ext","sourceAppId":"group","level":7,"stage":2,"trackingPopupShown":false,)"
        R"("noads":true,"remoteConfigLoadedVersion":")" +
            std::string(BuildFacts::Version()) + R"(","lastRemoteConfigVersion":"12"})");

    SetSdkSettings(R"({"lumarel": {"idfa": "ad-id"}})");
    StartKit();
    EXPECT_TRUE(Lumarel::noAds);
    Lumarel::SoftIncome(5, 120, "a \"shop\"");
    const JsonValue event = Events("lumarel", "soft_income").at(0);
    EXPECT_EQ(event["context"].AsText(), R"({"amount":5,"total":120,"place":"a \"shop\""})");
    // This launch never called LevelStart or StageStart, so 7 and 2 must have come from the file.
    EXPECT_THAT(event.ToString(), StartsWith(R"({"level":7,"stage":2,"context":)"));
    EXPECT_THAT(event.ToString(), HasSubstr(R"("appVersion":"12","device":"Simulator","deviceId":"0123456789abcdef",)"
                                            R"("deviceIDFA":"ad-id","deviceOS":)"));
    EXPECT_THAT(event.ToString(), testing::EndsWith(R"("fps":"","source":"net","campaign":"camp \"A\""})"));
}

TEST_F(LumarelTest, GoesOnWhenTheSettingsFileCanBeNeitherReadNorWritten) {
    // One field of the wrong type spoils the whole file: the readable deviceId "old" is given up
    // along with the level.
    WriteDataFile("LumarelSettings.json", R"({"deviceId": "old", "level": "seven"})");
    InNewProcess([&] {
        StartKit();
        EXPECT_THAT(TakeLog(LogType::Error), Contains("Lumarel save file was invalid!"));
        EXPECT_EQ(Lumarel::deviceId, "0123456789abcdef");
    });

    // The plain file has to go first, since the next line puts a folder at its path, which makes
    // the save fail.
    std::filesystem::remove(folder.Path() / "data/LumarelSettings.json");
    WriteDataFile("LumarelSettings.json/in the way", "");
    StartKit();
    Lumarel::LevelStart(3);
    EXPECT_THAT(TakeLog(LogType::Error), Contains(StartsWith("Setting save exception: ")));
    EXPECT_EQ(Lumarel::lumarelSavedSettings.level, 3);
}

TEST_F(LumarelTest, WhileAStalledIdLookupRunsOutEventsAreDroppedAndAttributionWaits) {
    SetSdkSettings(R"({"lumarel": {"stall": ["determineAdvertisingInfo"]}})");
    CreateKit();
    // 1.9 seconds find the kit still waiting and 0.3 more find it started, so the limit on the
    // lookup lies between 1.9 and 2.2 seconds.
    RunSeconds(1.9);
    ASSERT_EQ(Lumarel::CurrentState, Lumarel::State::Initializing);
    Lumarel::SendEvent("early", "");
    // Unlike the event, attribution is held back: source stays empty now and becomes "net" once
    // the kit is up.
    Lumarel::SendAttribution("net", "", "", "", "", "");
    EXPECT_EQ(Lumarel::source, "");

    RunSeconds(0.3);
    EXPECT_THAT(EventNames("lumarel"), testing::AllOf(Contains("app_start"), testing::Not(Contains("early"))));
    EXPECT_EQ(Lumarel::deviceIDFA, "");
    EXPECT_EQ(Lumarel::source, "net");
}

TEST_F(LumarelTest, ConversionDataNamesTheSourceOrSaysUnknown) {
    StartKit();
    // An af_status of Organic wins over media_source and fills source, campaign and creative
    // alike. In the second call the missing campaign becomes "Unknown", and adset is preferred to
    // adset_id.
    Lumarel::SendConversionData({{"af_status", "Organic"}, {"media_source", "ignored"}}, "raw");
    Lumarel::SendConversionData({{"media_source", "net"}, {"adset_id", "id"}, {"adset", "set"}}, "raw");
    EXPECT_THAT(Sent("conversion_data", "context"), ElementsAre("raw", "raw"));
    EXPECT_THAT(Sent("conversion_data_saved", "context"),
                ElementsAre(HasSubstr(R"("source":"Organic","campaign":"Organic","creative":"Organic")"),
                            HasSubstr(R"("source":"net","campaign":"Unknown","creative":"set")")));
}

TEST_F(LumarelTest, StartsAgainAfterTwoMinutesInTheBackground) {
    StartKit();
    // Both sides of the limit: 119 seconds away leave the count at 1, 120 raise it to 2. The
    // counts are totals since StartKit.
    for (const auto& [seconds, starts] : {std::pair(119, 1u), std::pair(120, 2u)}) {
        Engine::SetFocus(false);
        Time::ShiftWallClock(seconds);
        Engine::SetFocus(true);
        EXPECT_EQ(Calls("lumarel", "Init").size(), starts);
        EXPECT_EQ(Events("lumarel", "app_start").size(), starts);
    }
}

TEST_F(LumarelTest, PingsHoldTheSamplesOfOneStretchEach) {
    StartKit();
    RunSeconds(45.5);
    EXPECT_THAT(SampleCounts(), ElementsAre(19, 20));
    for (const JsonValue& sample : JsonValue::Parse(Sent("ping", "fps").at(0)).Items()) {
        EXPECT_NEAR(*sample.AsNumber(), 60, 1);
    }

    Lumarel::LevelStart(4);
    RunSeconds(4);
    Lumarel::LevelComplete(4, "");
    RunSeconds(1);
    EXPECT_THAT(SampleCounts(), ElementsAre(19, 20, 6, 3));
    // About one sample is taken a second: 39 of the first 45 went out in two pings. The 6 left
    // over go out under level 0, apart from the 3 of level 4.
    EXPECT_THAT(Sent("ping", "level"), ElementsAre("0", "0", "0", "4"));
}

TEST_F(LumarelTest, ExceptionsBecomeEventsUnlessTheAppIsFrozen) {
    StartKit();
    Log::Error("not an exception");
    EXPECT_THAT(Sent("unity_exception", "context"), IsEmpty());

    for (const char* message : {"a", "b"}) Log::Write(LogType::Exception, message);
    // After this frame the first exception still becomes an event and the second does not, whereas
    // "a" and "b", written just as close together, both did.
    Engine::RunFrame(6);
    for (const char* message : {"c", "dropped"}) Log::Write(LogType::Exception, message);
    TakeLog(LogType::Exception);
    EXPECT_THAT(Sent("unity_exception", "context"),
                ElementsAre(StartsWith(R"({"scene":"Kit","exception":"a","stackTrace":")"),
                            HasSubstr(R"("exception":"b")"), HasSubstr(R"("exception":"c")")));
}

TEST_F(LumarelTest, ServerTimeIsMinusOneOnEveryFailure) {
    Server().Answer("/info", 200, R"({"ts_int": 1234})");
    StartEngine();
    EXPECT_EQ(Lumarel::GetServerTime(), 1234);
    EXPECT_EQ(Server().Requests().at(0).headers.at("Authorization"), "Bearer test-app-token");

    for (const auto& [status, body] : {std::pair(200, "{}"), {200, "nonsense"}, {202, R"({"ts_int": 1})"}}) {
        Server().Answer("/info", status, body);
        EXPECT_EQ(Lumarel::GetServerTime(), -1) << body;
    }
    Server().NeverAnswer("/info");
    EXPECT_EQ(Lumarel::GetServerTime(), -1);
    // Four calls failed, yet a single error is logged; the other three failures leave no error
    // entry.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(StartsWith("Error parsing server response: ")));
}

}  // namespace
}  // namespace gobble::velora
