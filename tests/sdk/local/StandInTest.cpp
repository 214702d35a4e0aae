#include <algorithm>
#include <future>
#include <thread>

#include "engine/platform/PlatformTypes.h"
#include "sdk/Adjust.h"
#include "sdk/Firebase.h"
#include "sdk/local/LocalSdks.h"
#include "velora/KitTest.h"
#include "velora/VeloraTypes.h"

namespace gobble::sdk {
namespace {

using StandInTest = velora::KitTest;

TEST_F(StandInTest, RecordsEventsWithTheirParametersInOrder) {
    StartEngine();
    // A repeated key is kept twice and in its place, the integer stays without a decimal point,
    // and an empty value is written as null.
    sdk::Get<IFirebase>().LogEvent("e", {{"z", "a\"b"}, {"n", std::int64_t{3}}, {"z", 0.5}, {"none", {}}});
    EXPECT_EQ(ReadDataFile("sdk/firebase.jsonl"),
              R"({"call":"LogEvent","name":"e","parameters":{"z":"a\"b","n":3,"z":0.5,"none":null}})"
              "\n");
}

TEST_F(StandInTest, InASimulatedRunTheThreadsTakeTurnsWithinTheFrame) {
    SetSdkSettings(R"({"adjust": {"adId": "id", "stall": ["GetAttribution"], "fail": ["TrackEvent"]}})");
    StartEngine();
    IAdjust& adjust = sdk::Get<IAdjust>();
    // Starts as this thread, so the last check also fails if the callback never runs.
    std::thread::id answeredOn = std::this_thread::get_id();
    std::string adId;
    adjust.IsEnabled([&](bool) {
        answeredOn = std::this_thread::get_id();
        // Asked from inside another answer, and still answered within the same single frame.
        adjust.GetAdId([&](const std::string& answer) { adId = answer; });
    });
    adjust.GetAttribution([](const auto&) { ADD_FAILURE() << "A stalled call was answered"; });
    EXPECT_THROW(adjust.TrackEvent({}), Error);
    // No frame has run yet, so the calls are waiting even though the worker exists.
    EXPECT_EQ(adId, "");

    RunFrames(1);
    EXPECT_EQ(adId, "id");
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(StandInTest, ABrokenSettingsFileIsIgnored) {
    // The two closing braces are missing. If any of this were kept, "fail" with "*" would make
    // TrackEvent throw.
    SetSdkSettings(R"({"adjust": {"fail": ["*"])");
    StartEngine();
    EXPECT_NO_THROW(sdk::Get<IAdjust>().TrackEvent({}));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains(testing::HasSubstr("sdk.json")));
}

// Each stand-in copies its section, and the copy recurses.
TEST_F(StandInTest, ASettingsFileNestedWithoutEndIsIgnored) {
    // This is well-formed JSON, only 100,000 arrays deep. The "fail" entry comes before them, so
    // TrackEvent would throw if the part already read were kept.
    SetSdkSettings(R"({"adjust": {"fail": ["*"], "x": )" + std::string(100'000, '[') + std::string(100'000, ']') +
                   "}}");
    StartEngine();
    EXPECT_NO_THROW(sdk::Get<IAdjust>().TrackEvent({}));
    EXPECT_THAT(TakeLog(LogType::Warning),
                testing::Contains(testing::HasSubstr("sdk.json: the document nests deeper")));
}

TEST_F(StandInTest, AMistypedSettingIsIgnoredAndSaidOnce) {
    // Each value has the wrong type: a number for a text, a text for a list, and a list for a
    // section. The defaults apply instead, such as "local-adjust-id" below.
    SetSdkSettings(R"({"adjust": {"adId": 7, "fail": "*"}, "firebase": []})");
    StartEngine();
    IAdjust& adjust = sdk::Get<IAdjust>();
    EXPECT_NO_THROW(adjust.TrackEvent({}));
    // The second call reads the bad "fail" setting again, so a warning for each use would be
    // counted twice below.
    EXPECT_NO_THROW(adjust.TrackEvent({}));
    std::string adId;
    adjust.GetAdId([&](const std::string& answer) { adId = answer; });
    RunFrames(1);
    EXPECT_EQ(adId, "local-adjust-id");
    EXPECT_NO_THROW(sdk::Get<IFirebase>().LogEvent("e", {}));

    const std::vector<std::string> warnings = TakeLog(LogType::Warning);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("adjust.adId is not a text")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("section firebase is not an object")));
    EXPECT_EQ(std::ranges::count_if(
                  warnings, [](const std::string& line) { return line.find("adjust.fail") != std::string::npos; }),
              1);
}

/// The worker runs freely, as it does in the game; but there is no window and no sound.
class LiveStandInTest : public velora::KitTest {
protected:
    void Install(EngineOptions options) override {
        options.isSimulated = false;
        Engine::Initialize(std::move(options));
        InstallPlatform();
        InstallLocalSdks();
        velora::RegisterVeloraTypes();
    }
};

TEST_F(LiveStandInTest, TheKitStartsWhileTheSdkThreadsRunBesideIt) {
    StartKit();
    std::promise<void> workerIsIdle;
    sdk::Get<IAdjust>().IsEnabled([&](bool) { workerIsIdle.set_value(); });
    // Blocks with no frame running, so it returns only because the worker answers by itself. In a
    // simulated run it would wait forever.
    workerIsIdle.get_future().wait();
    RunFrames(1);
    EXPECT_EQ(Calls("firebase", "SetUserProperty").size(), 1u);
}

}  // namespace
}  // namespace gobble::sdk
