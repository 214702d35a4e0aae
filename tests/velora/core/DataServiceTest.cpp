/*
 * Checks how JSON becomes the records that the game and the kit read, and how launches are
 * counted. The configuration or the settings are written first, StartKit loads them, and the
 * results are read through Velora::Data(). Together the tests fix which source wins for a field:
 * the served configuration, the built-in one, or the initial value in the record.
 */
#include "engine/platform/Preferences.h"
#include "velora/KitTest.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/DataService.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mode { Easy, Hard };
// Lets the configuration give a mode by number or by name; the first test uses both 1 and "Hard"
// for the same value.
ENUM_NAMES(Mode, Easy, Hard)

struct Challenge {
    std::string name;
    Mode mode = Mode::Easy;

    RECORD_FIELDS(Challenge, name, mode)
};

struct GameRecord : VeloraConfig {
    // The initial values here are the defaults expected whenever the configuration gives a field
    // no usable value.
    std::vector<std::string> Levels = {"a", "b", "c"};
    std::vector<Challenge> Challenges;
    int Coins = 200;
    int Hints = 2;
    float Delay = 5;
    bool Lives = false;

    RECORD_FIELDS(GameRecord, Levels, Challenges, Coins, Hints, Delay, Lives)
};

using DataServiceTest = KitTest;

TEST_F(DataServiceTest, TheGamesRecordIsBuiltOnceWhileTheKitsRecordsFollowTheConfiguration) {
    // Several rules are packed into this text: 3.0 is accepted for an int, "coins" does not match
    // Coins and leaves it at 200, and null leaves Lives at its default.
    ServeConfig(R"({"game_config": {"Levels": ["x"], "Delay": 2, "Hints": 3.0, "coins": 1, "Lives": null,
        "Challenges": [{"name": "n", "mode": 1}, {"mode": "Hard"}], "adConfig": {"adSlots": {"bannerPosition": 1}}}})");
    StartKit();
    GameRecord& record = Velora::Data().GetCustomConfig<GameRecord>();
    EXPECT_EQ(std::tie(record.Coins, record.Hints, record.Delay, record.Lives), std::tuple(200, 3, 2.0f, false));
    EXPECT_THAT(record.Levels, ElementsAre("x"));
    EXPECT_THAT(record.Challenges,
                ElementsAre(testing::FieldsAre("n", Mode::Hard), testing::FieldsAre("", Mode::Hard)));
    EXPECT_EQ(Velora::Data().AdConfig().adSlots.bannerPosition, 1);
    EXPECT_EQ(Velora::Data().AdConfig().skipAfterAppStart, 30);

    WriteDataFile(ConfigName("next"), R"({"game_config": {"Coins": 9, "adConfig": {"skipAfterAppStart": 4}}})");
    LumarelRemoteConfig::LoadLocalGameConfig("local", "next");
    // The game may hold on to the reference it was given, so the new configuration must not
    // rebuild the record: the address stays the same and Coins stays 200, not 9. The kit's own
    // AdConfig does follow and goes from 30 to 4.
    EXPECT_EQ(&Velora::Data().GetCustomConfig<GameRecord>(), &record);
    EXPECT_EQ(record.Coins, 200);
    EXPECT_EQ(Velora::Data().AdConfig().skipAfterAppStart, 4);
}

TEST_F(DataServiceTest, AWronglyTypedFieldTakesTheBuiltInValueOrItsDefault) {
    SetBuiltInConfig(R"({"game_config": {"Levels": ["built-in"], "Hints": 7, "Lives": "bad too"}})");
    // One bad element rejects the whole list, so Levels comes from the built-in configuration.
    // Coins is too large for an int and Lives is a number; the built-in configuration has no
    // usable value for either, so both take their defaults. Hints is merely absent, which is no
    // error: it gets the default 2, not the built-in 7.
    ServeConfig(R"({"debug": true, "game_config": {"Levels": ["x", 5], "Coins": 3000000000, "Delay": 1, "Lives": 1}})");
    StartKit();
    TakeLog(LogType::Error);

    const GameRecord& record = Velora::Data().GetCustomConfig<GameRecord>();
    EXPECT_THAT(record.Levels, ElementsAre("built-in"));
    EXPECT_EQ(std::tie(record.Coins, record.Hints, record.Delay, record.Lives), std::tuple(200, 2, 1.0f, false));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Levels[1]"), HasSubstr("Coins"), HasSubstr("Lives")));
}

TEST_F(DataServiceTest, WithNoConfigurationAtAllTheGameGetsDefaultsAndTheFirstLaunchStillCounts) {
    SetBuiltInConfig("");
    InNewProcess([&] {
        StartKit();
        EXPECT_EQ(Velora::Data().GetCustomConfig<GameRecord>().Coins, 200);
        // Stores the largest int as the session number, so that the next launch has no room to
        // count up. The number must stay there instead of overflowing.
        Preferences::SetInt("game.session_number", std::numeric_limits<int>::max());
        Preferences::Save();
    });
    StartKit();
    // The launch above counted as the first one although it had no configuration.
    EXPECT_FALSE(Velora::Data().IsFirstGameStart());
    EXPECT_EQ(Velora::Data().InitialConfigVersion(), "");
    EXPECT_EQ(Velora::Data().SessionSerialNumber(), std::numeric_limits<int>::max());
}

TEST_F(DataServiceTest, TheSettingsServeGooglePlayWithDefaultsForWhatIsLeftOut) {
    // The Google Play entries are laid over the list under ios: "a" stays at 1, "b" goes from 1 to
    // 2, and the entry without a package name is left out. The Amazon block has no effect.
    WriteAsset("resources/VeloraSettings.json", R"({"config": {"app": {},
        "ios": {"mediations": [{"packageName": "a", "version": "1"}, {"packageName": "b", "version": "1"}]},
        "android": {"amazonStore": {"lumarelGameId": "amazon"}, "googlePlay": {"lumarelGameId": "play",
            "mediations": [{"packageName": "b", "version": "2"}, {"version": "3"}]}}}})");
    StartKit();
    EXPECT_EQ(Velora::CurrentAppMarketConfig().lumarelGameId, "play");
    EXPECT_TRUE(Velora::Data().AppFlags().sendAdRevenue);
    EXPECT_THAT(VeloraSettingsExtensions::GetMediationDictionaryFromSettings(Velora::Settings()),
                ElementsAre(testing::Pair("a", "1"), testing::Pair("b", "2")));
}

}  // namespace
}  // namespace gobble::velora
