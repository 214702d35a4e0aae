/*
 * Starts the playtest program over and over with something odd in its input, and expects it to
 * exit with 0 after bringing a level into play. AddFields and AddCases walk a settings record by
 * the types of its fields and list odd values for each; DocumentOf turns one of them into a JSON
 * document. OddConfigTest serves such documents as the configuration, split over shards.
 * DamagedDataTest first wins a level in a seed folder, then spoils a fresh copy of it for each
 * case. DeepConfigTest launches twice on one folder with an absurdly nested answer.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "support/TemporaryFolder.h"
#include "velora/lumarel/LumarelRemoteJSONConfig.h"
#include "velora/lumarel/LumarelSavedSettings.h"
#include "whole_game/Playtest.h"

namespace gobble {
namespace {

namespace fs = std::filesystem;

constexpr int kShards = 4;
constexpr const char* kPlay = "until-level\nwait 3\nsolve\nwait 2\n";
// With its auto-test on, the game plays the levels by itself and takes no touch.
constexpr const char* kWatchAutoTest = "until Hero\nwait 5\n";
// A meta level with no time starts with the time up; the bonus seconds of a rewarded ad bring it into play.
constexpr const char* kTakeBonusTime =
    "until BonusButton\ntap BonusButton\nwait 5\ntap CloseTestAd\nuntil-level\nwait 3\nsolve\nwait 2\n";

/// One remote configuration: a field, set to something odd, in an otherwise empty document.
struct OddCase {
    std::string path;  // dotted, as the reader names it in its errors
    std::string value;
    // Set where the value's kind does not fit the field, such as a text for a number. Such a case
    // must also leave the field's name in a log, while a fitting but absurd value may pass in
    // silence.
    bool isWrongType = false;
};

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
void AddCases(const std::string& path, std::vector<OddCase>& cases);

// The largest value comes in as JSON text, so that integers (2147483647) and floating-point fields
// (1e30) can share the function.
void AddNumbers(const std::string& path, const std::string& huge, std::vector<OddCase>& cases) {
    cases.push_back({path, R"("seven")", true});
    for (const std::string& value : {std::string("0"), std::string("-1"), huge}) cases.push_back({path, value});
}

template <class T>
void AddFields(const std::string& prefix, std::vector<OddCase>& cases) {
    // Each field arrives as a name and a pointer to member; the pointer serves just to find the
    // type, and no T is made. The prefix brings its own dot: "game_config." and "Levels" join to
    // "game_config.Levels".
    ForEachFieldOf<T>([&](std::string_view name, auto field) {
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*field)>;
        AddCases<Field>(prefix + std::string(name), cases);
    });
}

template <class T>
void AddCases(const std::string& path, std::vector<OddCase>& cases) {
    // bool has to come first, as it satisfies std::integral too and would otherwise be given 0, -1
    // and 2147483647 as fitting values.
    if constexpr (std::same_as<T, bool>) {
        cases.push_back({path, "1", true});
    } else if constexpr (std::integral<T>) {
        AddNumbers(path, "2147483647", cases);
    } else if constexpr (std::floating_point<T>) {
        AddNumbers(path, "1e30", cases);
    } else if constexpr (std::is_enum_v<T>) {
        // An unknown name counts as a wrong type and must be reported; a number such as 99 must
        // just not stop the game.
        cases.push_back({path, R"("NoSuchName")", true});
        cases.push_back({path, "99"});
    } else if constexpr (std::same_as<T, std::string>) {
        cases.push_back({path, "7", true});
        cases.push_back({path, R"("")"});
    } else if constexpr (kIsVector<T>) {
        using Item = typename T::value_type;
        cases.push_back({path, "{}", true});
        cases.push_back({path, "[]"});
        if constexpr (std::integral<Item> || std::floating_point<Item>) {
            for (const char* value : {"[0]", "[-1]", "[2147483647]"}) cases.push_back({path, value});
        } else if constexpr (std::same_as<Item, std::string>) {
            cases.push_back({path, R"([""])"});
        } else {
            // Each field of a lone item, the rest left at their defaults.
            std::vector<OddCase> items;
            AddFields<Item>("", items);
            for (const OddCase& item : items) {
                // The doubled braces come out of fmt as single ones: field a with value 7 becomes
                // [{"a": 7}]. The case keeps the path of the list, so the log is searched for the
                // list's name and not for the item's field.
                cases.push_back({path, fmt::format(R"([{{"{}": {}}}])", item.path, item.value), item.isWrongType});
            }
        }
    } else {
        cases.push_back({path, "7", true});
        AddFields<T>(path + ".", cases);
    }
}

/// Every field of the game's record, and of the kit's if asked, each odd in every way that its type allows.
std::vector<OddCase> AllCases(bool withKit) {
    std::vector<OddCase> cases;
    AddFields<game::ScrapeToSnackConfig>("game_config.", cases);
    if (withKit) AddFields<velora::LumarelRemoteJSONConfig>("", cases);
    return cases;
}

/// The document that sets one dotted path, beside the game's fields of `base` ("name": value, …) that it leaves alone.
std::string DocumentOf(const OddCase& odd, const std::vector<std::pair<std::string, std::string>>& base = {}) {
    constexpr std::string_view kGameConfig = "game_config";
    std::vector<std::string> names;
    std::string rest = odd.path;
    for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
        names.push_back(rest.substr(0, dot));
    names.push_back(rest);
    std::string baseFields;
    for (const auto& [name, value] : base) {
        // The base gives way to the case: repeating LivesEnabled when the case itself sets it
        // would put the key in the document twice.
        if (names.size() == 2 && names[0] == kGameConfig && names[1] == name) continue;
        baseFields += fmt::format(R"("{}": {}, )", name, value);
    }

    std::string document = odd.value;
    // Built from the inside out. For game_config.Timers set to [0] over kLivesAndTimer, depth 1
    // gives {"LivesEnabled": true, "TimerEnabled": true, "Timers": [0]} and depth 0 wraps that in
    // {"game_config": …}. Comparing before the decrement ends the loop after depth 0, although the
    // unsigned depth cannot go below it.
    for (size_t depth = names.size(); depth-- > 0;) {
        const std::string& name = names[depth];
        const std::string inner = depth == 1 && names[0] == kGameConfig ? baseFields : "";
        // A path outside game_config gets the base as a game_config of its own next to it. Cutting
        // two characters drops the last ", "; the base is not empty here, so there is something to
        // cut.
        const std::string outer =
            depth == 0 && name != kGameConfig && !base.empty()
                ? fmt::format(R"("{}": {{{}}}, )", kGameConfig, baseFields.substr(0, baseFields.size() - 2))
                : "";
        document = fmt::format(R"({{{}{}"{}": {}}})", outer, inner, name, document);
    }
    return document;
}

// The game's fields are also tried with lives and the level timer on, as some matter only then.
const std::vector<std::pair<std::string, std::string>> kLivesAndTimer = {{"LivesEnabled", "true"},
                                                                         {"TimerEnabled", "true"}};

// The parameter holds two choices: below kShards the plain base with the kit's fields, from there
// on the base with lives and timer, and the remainder by kShards picks the shard. So 6 means shard
// 2 with lives and the timer on.
class OddConfigTest : public testing::TestWithParam<int> {};

TEST_P(OddConfigTest, EveryOddFieldStillBringsALevelIntoPlay) {
    const TemporaryFolder folder;
    const fs::path script = folder.Path() / "play.txt";
    std::ofstream(script) << kPlay;
    const fs::path watch = folder.Path() / "watch.txt";
    std::ofstream(watch) << kWatchAutoTest;
    const fs::path bonus = folder.Path() / "bonus.txt";
    std::ofstream(bonus) << kTakeBonusTime;
    const bool isPlain = GetParam() < kShards;
    const std::vector<OddCase> cases = AllCases(isPlain);
    const auto& base = isPlain ? std::vector<std::pair<std::string, std::string>>() : kLivesAndTimer;
    int played = 0;
    // With 4 shards, shard 1 plays cases 1, 5, 9 and so on. Each shard builds the same list, so
    // together they cover it once without overlap.
    for (size_t index = GetParam() % kShards; index < cases.size(); index += kShards) {
        const OddCase& odd = cases[index];
        const fs::path data = folder.Path() / fmt::format("data{}", index);
        const fs::path config = folder.Path() / "config.json";
        const fs::path output = folder.Path() / "output.txt";
        const std::string document = DocumentOf(odd, base);
        std::ofstream(config) << document;
        // Zero, a negative number and a wrong-typed value are taken to leave the auto-test off,
        // and those cases run the ordinary script.
        const bool isAutoTest =
            odd.path == "game_config.AutoTest" && !odd.isWrongType && odd.value != "0" && !odd.value.starts_with('-');
        // A level time of 0 or below matters just where the base turns the timer on; without it
        // the same values run kPlay.
        const bool hasNoTime =
            !base.empty() && odd.path == "game_config.Timers" && (odd.value == "[0]" || odd.value == "[-1]");
        const fs::path& play = isAutoTest ? watch : hasNoTime ? bonus : script;
        const int exitCode = RunPlaytest(
            {"--data-dir", data.string(), "--seed", "1", "--config", config.string(), "script", play.string()}, output);
        const std::string log = ReadFile(output);
        EXPECT_EQ(exitCode, 0) << document << "\n" << log;
        if (odd.isWrongType) {
            // Once the kit is up its errors go to the crash log only, unless the device is a debug one.
            std::string logs = log;
            for (const auto& file : fs::directory_iterator(data / "sdk")) logs += ReadFile(file.path());
            // A message may name the field from inside game_config, so "game_config.Levels" is
            // also accepted as "Levels". A path without a dot stays whole, because npos + 1 wraps
            // to 0.
            const std::string inGameConfig = odd.path.substr(odd.path.find('.') + 1);
            EXPECT_TRUE(logs.find(odd.path) != std::string::npos || logs.find(inGameConfig) != std::string::npos)
                << document << " was passed over without a word";
        }
        fs::remove_all(data);
        ++played;
    }
    std::cout << fmt::format("{} of {} configurations played\n", played, cases.size());
}

INSTANTIATE_TEST_SUITE_P(Shards, OddConfigTest, testing::Range(0, 2 * kShards));

/// A file of the data folder, damaged after a level was won.
struct DamagedFile {
    std::string name;
    std::string content;  // written over the file whole
    std::string said;     // in the log or the crash log, where the game fell back
    // The damage takes the won level with it, so the run is asked for any level in play instead of
    // the second.
    bool losesSave = false;
};

constexpr const char* kCacheName = "GameConfig_local_1.0.0";
// Launches go on from the saved level, as with the built-in configuration.
constexpr const char* kSeedConfig =
    R"({"version": "seed", "game_config": {"Levels": ["L_1a", "L_2a", "L_3a"], "FirstLevelNumber": 0}})";

std::vector<DamagedFile> DamagedFiles() {
    constexpr const char* kSdk = "sdk.json";
    constexpr const char* kKit = "LumarelSettings.json";
    constexpr const char* kKitSaid = "Lumarel save file was invalid";
    constexpr const char* kCacheSaid = "LoadLocalGameConfig";
    std::vector<DamagedFile> files = {
        {"preferences.db", "this is not a database at all", "preferences.db", true},
        {"preferences.db", "", "", true},
        {"preferences.db", std::string("SQLite format 3\0", 16) + std::string(4080, '\xff'), "preferences.db", true},
        {kSdk, "{\"applovin\": ", kSdk},
        {kSdk, "[]", kSdk},
        {kSdk, R"({"applovin": 7, "firebase": [], "adjust": "x"})", kSdk},
        {kSdk, R"({"applovin": {"loadDelay": -1, "rewardSeconds": -5, "initDelay": -1}})", ""},
        {kSdk, R"({"applovin": {"loadDelay": "soon", "loadFailureRate": 1e30, "networks": []}})", "loadDelay"},
        {kSdk, R"({"applovin": {"revenue": {"Banner": -1e30}, "noFill": 7}, "amazon": {"noBid": {}}})", "noFill"},
        {kSdk, R"({"firebase": {"dependencyStatus": 7}, "java": {"performanceClass": 0, "language": ""}})",
         "dependencyStatus"},
        {kSdk, R"({"adjust": {"fail": "*", "stall": 7}, "appharbr": {"blockRate": -1, "blockReasons": 3}})",
         "adjust.fail"},
        {kSdk, R"({"consent": {"status": 5, "errorCode": "x"}, "review": {"available": "no"}})", "consent.status"},
        {kCacheName, R"({"game_config": {"Levels": 7, "FirstLevelNumber": 0}})", "Levels is not a list"},
        {kCacheName, R"({"game_config": {"Levels": [], "LoopLevel": -1}, "version": 3})", kCacheSaid},
    };
    for (const char* damage : {"", "{\"deviceId\": ", "[]", "7", "\xff\xfe"}) {
        files.push_back({kKit, damage, kKitSaid});
        files.push_back({kCacheName, damage, kCacheSaid});
    }
    std::vector<OddCase> settings;
    AddFields<velora::LumarelSavedSettings>("", settings);
    for (const OddCase& odd : settings) files.push_back({kKit, DocumentOf(odd), odd.isWrongType ? kKitSaid : ""});
    return files;
}

/// Stored entries of the wrong kind or out of all reason, each written over a save with a won level.
std::vector<std::pair<std::string, PreferenceValue>> OddEntries() {
    std::vector<std::pair<std::string, PreferenceValue>> entries;
    for (const char* key : {"displayLevelIndex", "coins", "hearts", "energy", "freeHintCount", "sessionsCount"}) {
        // The C++ type of the argument decides the kind that is stored: text, integer or float.
        // 1e30f is also far beyond any 32-bit integer.
        entries.emplace_back(key, std::string("many"));
        entries.emplace_back(key, -1);
        entries.emplace_back(key, 2147483647);
        entries.emplace_back(key, 1e30f);
    }
    for (const char* key : {"lvl_0", "lvl_1", "hard_lvl_0", "purchaser_CapHat", "purchaser_NoHeadgear"}) {
        // Three ways to spoil an entry that holds JSON text: cut off, a number in place of the
        // text, and well-formed with senseless values.
        entries.emplace_back(key, std::string("{ \"LevelIndex\": "));
        entries.emplace_back(key, 7);
        entries.emplace_back(key, std::string(R"({ "LevelIndex": -5, "LevelMode": "Nowhere", "HasBought": 3 })"));
    }
    entries.emplace_back("lastHeartLaunchDate", std::string("yesterday"));
    entries.emplace_back("LifeRestoreStartTime", std::string("9999-99-99"));
    return entries;
}

// Reads the level from the save once the game has ended; -1 stands for an entry that is missing or
// not a 32-bit integer.
int SavedLevelIndex(const fs::path& data) {
    PreferenceStore store(data / "preferences.db");
    const PreferenceValue* value = store.Find("displayLevelIndex");
    return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : -1;
}

TEST(DamagedDataTest, DamagedFilesAndOddEntriesStillBringALevelIntoPlay) {
    const TemporaryFolder folder;
    const fs::path seeded = folder.Path() / "seeded";
    const fs::path config = folder.Path() / "config.json";
    const fs::path win = folder.Path() / "win.txt";
    const fs::path output = folder.Path() / "output.txt";
    std::ofstream(config) << kSeedConfig;
    // Reaching level 2 proves the win, which leaves displayLevelIndex at 1, as the index counts
    // from 0.
    std::ofstream(win) << "until-level 1\nsolve\nuntil NextButton\ntap NextButton\nuntil-level 2\n";
    ASSERT_EQ(RunPlaytest({"--data-dir", seeded.string(), "--config", config.string(), "script", win.string()}, output),
              0)
        << ReadFile(output);
    ASSERT_TRUE(fs::exists(seeded / kCacheName));

    const fs::path keeps = folder.Path() / "keeps.txt";
    std::ofstream(keeps) << "pref displayLevelIndex 1\nuntil-level 2\nwait 3\nsolve\nwait 2\n";
    const fs::path anyLevel = folder.Path() / "any.txt";
    std::ofstream(anyLevel) << kPlay;
    // No --config here: unlike the seed run, these launches depend on the cached configuration in
    // the copied folder or on what the game falls back to.
    const auto play = [&](const fs::path& data, const fs::path& script) {
        return RunPlaytest({"--data-dir", data.string(), "--seed", "1", "script", script.string()}, output);
    };
    const fs::path data = folder.Path() / "data";

    int played = 0;
    for (const DamagedFile& damaged : DamagedFiles()) {
        fs::remove_all(data);
        fs::copy(seeded, data, fs::copy_options::recursive);
        std::ofstream(data / damaged.name, std::ios::binary | std::ios::trunc) << damaged.content;
        const std::string what = damaged.name + " holding " + damaged.content.substr(0, 80);
        EXPECT_EQ(play(data, damaged.losesSave ? anyLevel : keeps), 0) << what << "\n" << ReadFile(output);
        std::string logs = ReadFile(output);
        for (const auto& file : fs::directory_iterator(data / "sdk")) logs += ReadFile(file.path());
        EXPECT_NE(logs.find(damaged.said), std::string::npos) << what << " was passed over without a word";
        ++played;
    }
    for (const auto& [key, value] : OddEntries()) {
        fs::remove_all(data);
        fs::copy(seeded, data, fs::copy_options::recursive);
        {
            // The block closes the store before the game opens the same database.
            PreferenceStore store(data / "preferences.db");
            store.Set(key, value);
            ASSERT_TRUE(store.Save());
        }
        const std::string what =
            fmt::format("{} = {}", key, std::visit([](auto v) { return fmt::format("{}", v); }, value));
        EXPECT_EQ(play(data, anyLevel), 0) << what << "\n" << ReadFile(output);
        // The case that overwrites the level index cannot keep it; after an odd value in another
        // entry the index must still be 1.
        if (key != "displayLevelIndex") {
            EXPECT_EQ(SavedLevelIndex(data), 1) << what << " cost the won level";
        }
        ++played;
    }
    std::cout << fmt::format("{} damaged data folders played\n", played);
}

TEST(DeepConfigTest, AnAnswerNestedWithoutEndStillBringsTheFirstLevelIntoPlayAtEveryLaunch) {
    const TemporaryFolder folder;
    const fs::path config = folder.Path() / "config.json";
    // The brackets match, so the document is well-formed and just its depth of 100,000 is out of
    // reason; a reader that recurses without a limit could run out of stack.
    std::ofstream(config) << R"({"game_config": {"x": )" << std::string(100'000, '[') << std::string(100'000, ']')
                          << "}}";
    const fs::path script = folder.Path() / "play.txt";
    std::ofstream(script) << "until-level 1\n";
    const fs::path data = folder.Path() / "data";
    const fs::path output = folder.Path() / "output.txt";
    // Both launches share the data folder, so whatever the first leaves there meets the second.
    for (const char* launch : {"first launch", "next launch"}) {
        EXPECT_EQ(
            RunPlaytest({"--data-dir", data.string(), "--config", config.string(), "script", script.string()}, output),
            0)
            << launch << "\n"
            << ReadFile(output);
        EXPECT_FALSE(fs::exists(data / kCacheName)) << launch << " cached the answer";
    }
}

}  // namespace
}  // namespace gobble
