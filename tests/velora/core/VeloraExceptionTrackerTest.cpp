/*
 * Follows logged errors to the reports that VeloraExceptionTracker sends as Firebase function
 * calls. Each test serves a configuration that enables the tracker, starts the kit, logs at chosen
 * moments and reads the messages back from the recorded calls. The varying "timeout" decides how
 * soon another report may follow.
 */
#include "velora/KitTest.h"
#include "velora/core/VeloraExceptionTracker.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExceptionTrackerTest : public KitTest {
protected:
    // Joins the given members to the exceptionTracking object after a comma, so they come without
    // braces and must not be empty. Call it before the kit starts and asks for its configuration.
    void Track(const std::string& fields) {
        ServeConfig(R"({"version": "9", "debug": true, "game_config": {"exceptionTracking": {"enabled": true, )" +
                    fields + "}}}");
    }

    std::vector<JsonValue> Reports() const {
        std::vector<JsonValue> reports;
        for (const JsonValue& call : Calls("firebase", "CallFunction")) reports.push_back(call["data"]);
        return reports;
    }
    std::vector<std::string> Reported() const { return Column(Reports(), "message"); }
};

TEST_F(ExceptionTrackerTest, ReportsTheFirstFailureOfAFrameWithTheAppsFacts) {
    // Even without an interval a frame yields one report: "same frame" is dropped, and the next
    // frame reports again.
    Track(R"("timeout": 0)");
    StartKit();
    const std::string now = std::to_string(DateTime::UtcNow().UnixSeconds());
    Log::Warning("only a warning");
    Log::Error("first");
    Log::Error("same frame");
    RunFrames(1);
    Log::Write(LogType::Assert, "next frame");
    ASSERT_THAT(Reported(), ElementsAre("first", "next frame"));

    const JsonValue report = Reports().front();
    EXPECT_EQ(Calls("firebase", "CallFunction").front()["function"].AsText(), "exceptionReceiver");
    EXPECT_THAT(
        report.ToString(),
        testing::StartsWith(R"({"app_id":"gobble-globes","platform":"android","app_version":"9",)"
                            R"("velora_version":"1.5.7-applovindowngrade-rc1","message":"first","stack_trace":")"));
    EXPECT_THAT(report.ToString(),
                testing::EndsWith(R"(","client_timestamp":")" + now + R"(","client_id":"0123456789abcdef"})"));
}

TEST_F(ExceptionTrackerTest, KeepsTheIntervalBetweenReports) {
    Track(R"("timeout": 10)");
    StartKit();
    // The error at 5 seconds falls within the interval of 10 and is dropped without restarting it;
    // 6 seconds later, 11 have passed since the last report.
    for (const int seconds : {11, 5, 6}) {
        RunSeconds(seconds);
        Log::Error("after {}", seconds);
    }
    EXPECT_THAT(Reported(), ElementsAre("after 11", "after 6"));
}

TEST_F(ExceptionTrackerTest, ReportsWhatCameEarlyTypeByTypeOnceTheKitIsReady) {
    Track(R"("timeout": 60, "logLevels": [1, 0])");
    CreateKit();
    // Stops as soon as the tracker exists, while the kit is still loading, so the errors below are
    // held back.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<VeloraExceptionTracker>()); }));
    Log::Error("one");
    Log::Write(LogType::Assert, "two");
    Log::Error("three");
    EXPECT_THAT(Reported(), IsEmpty());
    ASSERT_TRUE(RunUntil(Velora::Initialized));
    // The order follows logLevels, then the time of logging, so the assert "two" overtakes "one".
    // The interval of 60 seconds does not hold these early messages back.
    EXPECT_THAT(Reported(), ElementsAre("two", "one", "three"));
}

TEST_F(ExceptionTrackerTest, AFailedReportStartsNoOtherEvenWithoutAnInterval) {
    SetSdkSettings(R"({"firebase": {"fail": ["CallFunction"]}})");
    Track(R"("timeout": -1)");
    StartKit();
    Log::Error("boom");
    // Gives the failed call time to log its own error, which would start an endless chain if it
    // were reported too.
    RunSeconds(1);
    EXPECT_THAT(Reported(), ElementsAre("boom"));
    EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr("[LoggerService] Error processing exception report")));
}

}  // namespace
}  // namespace gobble::velora
