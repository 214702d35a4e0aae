/*
 * Covers where the game configuration of a launch comes from: the server, the cache of an earlier
 * launch or the copy built into the app. ExpectLaunch runs one launch in its own process and
 * compares the applied version, the error line, the waiting time and the cache left on disk.
 * Launches within a test share that cache, so their order matters. The remaining tests look at
 * damaged files, the exact request and the tracking of version changes.
 */
#include "engine/core/BuildFacts.h"
#include "engine/platform/Device.h"
#include "velora/KitTest.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The version also stands inside game_config, so a mix of one copy's version with another's text
// would show. The uneven spacing and final newline prove that the cache holds the text as received
// and not as written anew.
std::string Document(const std::string& version) {
    return R"({ "version": ")" + version + R"(", "game_config": {"From": ")" + version + "\"} }\n";
}

/// What a launch is to end up with.
struct Outcome {
    std::string applied;
    std::optional<std::string> cached;
    std::string error = {};  // how the one error line of the configuration begins
    double seconds = 0;      // the wait for the server
};

class RemoteConfigTest : public KitTest {
protected:
    void SetUp() override { SetBuiltInConfig(Document("built-in")); }

    void ExpectLaunch(const char* what, const Outcome& expected) {
        SCOPED_TRACE(what);
        InNewProcess([&] {
            StartEngine();
            // The pretended version has to be set after the engine has its device facts and before
            // the kit reads them.
            if (!appVersion.empty()) PoseAsVersion();
            StartKit();
            // Centre and tolerance of 0.5 accept from zero to one second beyond the expected wait:
            // 5 means 5 to 6.
            EXPECT_NEAR(Time::Now(Clock::Real), expected.seconds + 0.5, 0.5);
            EXPECT_EQ(LumarelRemoteConfig::version, expected.applied);
            EXPECT_EQ(Lumarel::remoteConfigJson, R"({"From":")" + expected.applied + "\"}");
            EXPECT_TRUE(Lumarel::isLocalConfig);
            // With no error expected the prefix alone is matched zero times, so any error line of
            // the configuration fails the test. Otherwise exactly one must begin with the given
            // text.
            const auto error = testing::StartsWith("[LumarelRemoteConfig] " + expected.error);
            EXPECT_THAT(TakeLog(LogType::Error), Contains(error).Times(expected.error.empty() ? 0 : 1));
        });
        const auto cache = expected.cached ? std::optional(Document(*expected.cached)) : std::nullopt;
        // Without an expected version the file must be absent, not merely empty.
        EXPECT_EQ(ReadDataFile(ConfigName(appVersion)), cache);
    }

    std::string appVersion;  // empty: the build's

private:
    void PoseAsVersion() const {
        DeviceFacts facts = Device::Facts();
        facts.appVersion = appVersion;
        Device::SetFacts(facts);
    }
};

TEST_F(RemoteConfigTest, EachKindOfAnswerLeavesTheRightCopyAndCache) {
    Server().Answer(kConfigPath, 404, "no such game");
    ExpectLaunch("404 without a cache", {"built-in", std::nullopt});
    ServeConfig(Document("1"));
    ExpectLaunch("200", {"1", "1"});
    // The body is a proper document, but the status rules it out: version 1 stays, and no error is
    // logged.
    Server().Answer(kConfigPath, 404, Document("2"));
    ExpectLaunch("404", {"1", "1"});
    Server().CutOff(kConfigPath, Document("3"));
    ExpectLaunch("cut off", {"1", "1", "Error: "});
    Server().NeverAnswer(kConfigPath);
    // A silent server holds the launch for 5 seconds before the cached copy is used.
    ExpectLaunch("no answer", {"1", "1", "Error: ", 5});

    const std::string nestedWithoutEnd =
        R"({"version": "5", "game_config": {"x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
    // Besides broken texts the list has valid JSON that is still refused: an array as the
    // document, a number where "enabled" belongs, and nesting beyond the parser's limit.
    for (const std::string& garbage :
         {std::string("<html>"), std::string(), std::string("[1]"),
          std::string(R"({"version": "4", "game_config": {"cmp": {"enabled": 1}}})"), nestedWithoutEnd}) {
        // Has to be written anew each time, because a refused document also removes the cache and
        // the launch falls back to the built-in copy.
        WriteDataFile(ConfigName(), Document("1"));
        ServeConfig(garbage);
        ExpectLaunch(garbage.substr(0, 40).c_str(), {"built-in", std::nullopt, "Failed to download remote config"});
    }
}

TEST_F(RemoteConfigTest, AfterAnAppUpdateDownloadsOnlyRefreshTheCache) {
    ServeConfig(Document("1"));
    ExpectLaunch("before the update", {"1", "1"});

    // The cache is named after the app version, so the copy stored before the update is not picked
    // up.
    appVersion = "9.9";
    WriteAsset("resources/" + ConfigName(appVersion) + ".json", Document("built-in 9.9"));
    ServeConfig(Document("2"));
    // From here a download serves the next launch: the built-in 9.9 is applied while 2 goes to the
    // cache, then 2 is applied while 3 is cached.
    ExpectLaunch("first launch", {"built-in 9.9", "2"});
    ServeConfig(Document("3"));
    ExpectLaunch("second launch", {"2", "3"});
    ServeConfig("garbage");
    // Here a refused download leaves the cached copy alone, unlike in a launch that wants to apply
    // it at once.
    ExpectLaunch("garbage", {"3", "3", "Failed to download remote config"});
    Server().NeverAnswer(kConfigPath);
    ExpectLaunch("no answer, and no waiting for it", {"3", "3"});
}

TEST_F(RemoteConfigTest, ADamagedCacheGivesWayToTheBuiltInCopy) {
    // Twenty characters end just inside the name "game_config", so the text cannot be parsed.
    WriteDataFile(ConfigName(), Document("1").substr(0, 20));
    StartKit();
    EXPECT_EQ(LumarelRemoteConfig::version, "built-in");
    EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr("LoadLocalGameConfig Resources exception: ")));
}

TEST_F(RemoteConfigTest, ACacheThatCannotBeWrittenBringsBackTheBuiltInCopy) {
    // Writing a file below the cache's path turns that path into a folder, which makes storing the
    // download fail. The downloaded version 1 is then not applied either.
    WriteDataFile(ConfigName() + "/in the way", "");
    ServeConfig(Document("1"));
    StartKit();
    EXPECT_EQ(LumarelRemoteConfig::version, "built-in");
    EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr("Failed to download remote config")));
}

TEST_F(RemoteConfigTest, ADocumentWithoutGameConfigKeepsTheEarlierText) {
    // The debug flag of this document takes effect although the game_config text stays that of the
    // built-in copy.
    ServeConfig(R"({"version": "1", "debug": true})");
    StartKit();
    EXPECT_TRUE(Velora::IsDebugDevice());
    EXPECT_EQ(Lumarel::remoteConfigJson, R"({"From":"built-in"})");
}

TEST_F(RemoteConfigTest, TheRequestIsExactAndItsTokenGoesNowhereElse) {
    // Space, ampersand, equals sign and a non-ASCII letter would each break an unescaped query;
    // "é" becomes its two UTF-8 bytes, %C3%A9.
    SetSdkSettings(R"({"lumarel": {"idfa": "a b&c=é"}})");
    ServeConfig(Document("1"));
    StartKit();

    const std::vector<LoopbackServer::Request> requests = Server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/remoteConfig");
    // The ads configuration is asked for first and without the token, which belongs to the second
    // request alone.
    EXPECT_FALSE(requests[0].headers.contains("Authorization"));
    EXPECT_THAT(requests[1].target,
                testing::MatchesRegex(fmt::format("/mobile/configs/local/{}\\?request_id=[1-8][0-9]{{8}}"
                                                  "&device_idfa=a%20b%26c%3D%C3%A9&device_id=0123456789abcdef",
                                                  BuildFacts::Version())));
    EXPECT_EQ(requests[1].headers.at("Authorization"), "Bearer test-app-token");
    // The request_id is drawn anew for each call, so two end points differ.
    EXPECT_NE(LumarelRemoteConfig::GetEndPoint(), LumarelRemoteConfig::GetEndPoint());

    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
        EXPECT_THAT(TakeLog(type), Not(Contains(HasSubstr(kAppToken))));
    }
    // Looks through the files that the launch left in the data folder, in case the token was
    // stored with a cached copy or setting.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Engine::DataFolder())) {
        if (!file.is_regular_file()) continue;
        EXPECT_THAT(*ReadDataFile(file.path()), Not(HasSubstr(kAppToken))) << file;
    }
}

TEST_F(RemoteConfigTest, AChangeOfVersionIsTrackedOnce) {
    // Pairs each served version with the previous versions to be tracked: none on the first
    // launch, "11" on the change to "12", and none when "12" comes again.
    const std::pair<const char*, std::vector<std::string>> launches[] = {{"11", {}}, {"12", {"11"}}, {"12", {}}};
    for (const auto& [version, previousVersions] : launches) {
        ServeConfig(Document(version));
        InNewProcess([&] { StartKit(); });
        EXPECT_EQ(Column(Events("firebase", "app_config_update"), "previous_config_version"), previousVersions);
        EXPECT_THAT(Column(Events("lumarel", "app_start"), "appVersion"), ElementsAre(version));
    }
}

}  // namespace
}  // namespace gobble::velora
