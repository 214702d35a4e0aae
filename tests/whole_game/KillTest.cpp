#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "support/TemporaryFolder.h"
#include "whole_game/Playtest.h"

namespace gobble {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using Entries = std::map<std::string, PreferenceValue, std::less<>>;

// No interstitials, rate or promotion popups between the levels, so that the scripts below see the win screen each
// time. Two hundred rounds win well over a thousand levels, so the interstitials begin beyond any level reached.
constexpr const char* kConfig = R"({"version": "kill-test", "game_config": {"Levels": ["L_1a", "L_2a", "L_3a"],
    "AdsFirstLevelNumber": 1000000, "RateLevelNumber": 0, "ShowCrossPromo": 0, "ShowShop": 1, "FirstLevelNumber": 0}})";

constexpr const char* kWinLevel =
    "until-level\nsolve\nuntil NextButton\npref displayLevelIndex\npref coins\ntap NextButton\n";

// Coins earned from the chests of the debug panel.
constexpr const char* kOpenChests = R"(until-level
tap SettingsButton
tap Key4
tap Key0
tap Key9
tap Key5
tap Key7
tap DebugChestButton
wait 1
tap Chest1
wait 3
pref coins
tap Chest2
wait 3
pref coins
tap Chest3
until ClaimButton
tap GetHat/View/Panel/CloseButton
until Chest/View/CloseButton
tap Chest/View/CloseButton
)";

// Coins spent on a hat in the shop. Leaving a level asks for a confirmation only while there are hearts to lose.
constexpr const char* kBuyHat = R"(until-level
tap PauseButton
tap ExitButton
until ConfirmExitButton
tap ConfirmExitButton
until Menu/View
wait 1
tap Shop/Button
wait 1
tap CapHat
wait 2
pref coins
tap Selector/Button
tap PlayButton
)";

// Entries that a launch itself changes before a scenario's first line runs.
const std::set<std::string, std::less<>> kChangedByLaunch = {"sessionsCount"};

int KillRounds() {
    const char* rounds = std::getenv("GOBBLE_KILL_ROUNDS");
    return rounds ? std::atoi(rounds) : 10;
}

pid_t StartOn(const fs::path& data, const fs::path& config, const fs::path& script, const fs::path& output,
              std::uint64_t seed) {
    return StartPlaytest({"--data-dir", data.string(), "--config", config.string(), "--seed", std::to_string(seed),
                          "script", script.string()},
                         output);
}

std::string Text(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The saved entries as the next launch will find them, read from a copy so that recovering the write-ahead log is
/// left to the game.
Entries ReadSave(const fs::path& data, const fs::path& scratch, std::vector<std::string>& problems) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = data / ("preferences.db" + std::string(suffix));
        if (fs::exists(file)) fs::copy_file(file, scratch / file.filename());
    }
    PreferenceStore store(scratch / "preferences.db");
    Entries entries = store.Entries();
    problems = store.TakeProblems();
    return entries;
}

/// The last value that a scenario printed for the entry, or -1.
int LastPrinted(const std::string& output, const std::string& key) {
    int value = -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + '=')) value = std::atoi(line.c_str() + key.size() + 1);
    }
    return value;
}

int IntOf(const Entries& entries, const std::string& key) {
    const auto found = entries.find(key);
    const std::int32_t* value = found == entries.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
    return value ? *value : 0;
}

TEST(KillTest, AGameKilledAtRandomMomentsOfPlayStartsWithAllThatItHadSaved) {
    const int rounds = KillRounds();
    const std::uint64_t seed = std::random_device()();
    std::mt19937_64 random(seed);
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path config = folder.Path() / "config.json";
    std::ofstream(config) << kConfig;

    std::string wins;
    for (int level = 0; level < 12; ++level) wins += kWinLevel;
    const std::vector<std::string> plays = {wins, wins, std::string(kOpenChests) + wins, std::string(kBuyHat) + wins};
    std::uniform_int_distribution<int> moment(0, 2500);  // milliseconds of real time from the start

    Entries saved;
    int kills = 0;
    int strayed = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const fs::path play = folder.Path() / "play.txt";
        const fs::path played = folder.Path() / "played.txt";
        const size_t choice = random() % plays.size();
        // Leaving spends a heart, and the menu's play wants one left.
        const bool canLeave = saved.empty() || IntOf(saved, "hearts") > 1;
        std::ofstream(play) << plays[choice == plays.size() - 1 && !canLeave ? 0 : choice];
        const pid_t player = StartOn(data, config, play, played, random());
        ASSERT_GT(player, 0);
        const std::optional<int> exitCode = WaitOrKill(player, std::chrono::milliseconds(moment(random)));
        if (!exitCode) {
            ++kills;
        } else if (*exitCode != 0) {
            // A scenario that met a screen it did not expect; what it saved is checked all the same.
            ++strayed;
            const std::string output = ReadFile(played);
            std::cout << "ended early: " << output.substr(std::min(output.rfind("playtest:"), output.size()))
                      << std::flush;
        }

        std::vector<std::string> problems;
        const Entries found = ReadSave(data, folder.Path() / "copy", problems);
        EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
        for (const auto& [key, value] : saved) EXPECT_TRUE(found.contains(key)) << key << " was lost";
        EXPECT_GE(IntOf(found, "displayLevelIndex"), IntOf(saved, "displayLevelIndex"));
        EXPECT_GE(IntOf(found, "displayLevelIndex"), LastPrinted(ReadFile(played), "displayLevelIndex"))
            << "a won level was not kept";

        // The next launch must find every entry as it was saved, and bring a level into play.
        std::string check;
        for (const auto& [key, value] : found) {
            if (!kChangedByLaunch.contains(key)) check += fmt::format("pref {} {}\n", key, Text(value));
        }
        check += "until-level\n";
        const fs::path checkScript = folder.Path() / "check.txt";
        const fs::path checked = folder.Path() / "checked.txt";
        std::ofstream(checkScript) << check;
        const pid_t checker = StartOn(data, config, checkScript, checked, random());
        ASSERT_GT(checker, 0);
        EXPECT_EQ(WaitOrKill(checker, 120s), 0) << ReadFile(checked);
        const std::string log = ReadFile(checked);
        for (const char* fallBack : {"damaged", "invalid", "LoadLocalGameConfig"}) {
            EXPECT_EQ(log.find(fallBack), std::string::npos) << "a file was found torn:\n" << log;
        }
        EXPECT_FALSE(fs::exists(data / "preferences.db.damaged")) << "the save was found damaged";
        for (const auto& file : fs::recursive_directory_iterator(data)) {
            EXPECT_EQ(file.path().filename().string().find(".draft-"), std::string::npos)
                << file.path() << ": a write cut short by a kill was left behind after a clean run";
        }
        saved = ReadSave(data, folder.Path() / "copy", problems);
    }
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(data)) files.push_back(file.path().filename().string());
    std::cout << fmt::format("{} rounds, {} killed while running, {} scenarios ended early, level {} reached; {}\n",
                             rounds, kills, strayed, IntOf(saved, "displayLevelIndex") + 1, fmt::join(files, " "));
}

}  // namespace
}  // namespace gobble
