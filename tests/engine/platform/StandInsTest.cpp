/*
 * Checks the journals in which haptics, notifications and opened links leave their calls, one JSON
 * object to a line, and the language derived from the current culture. The tests make the calls,
 * then read the journal back from disk and compare it. A missing line matters as much as a present
 * one, since calls that are switched off or refused must leave no trace.
 */
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/platform/CallRecorder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Notifications.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;

using StandInsTest = EngineTest;

// Each entry ends in a newline, so splitting leaves an empty last piece, which is dropped:
// "a\nb\n" gives "a", "b" and "". The journal must exist, as reading an absent file throws.
std::vector<std::string> Lines(std::string_view journal) {
    std::vector<std::string> lines = Strings::Split(Files::Read(CallRecorder::PathOf(journal)), '\n');
    lines.pop_back();
    return lines;
}

TEST_F(StandInsTest, ARecorderBeginsAfreshAndWritesValidOrderedJson) {
    Files::Replace(CallRecorder::PathOf("sample"), "from the last launch\n");
    // The quote, backslash, newline and control byte must be escaped, and 0xFF, which is not valid
    // UTF-8, becomes the replacement character. Keys keep the order given: "n" stays before "f".
    CallRecorder("sample").Record("Log",
                                  {{"name", "a\"\\\n\x01\xFF"}, {"z", CallValue::Object({{"n", 3}, {"f", 2.0}})}});
    // A second recorder of the same journal adds to it instead of clearing it again. The float
    // must print as 0.1 without the extra digits of a double, and NaN, which JSON cannot express,
    // becomes null.
    CallRecorder("sample").Record("Set", {{"list", CallValue::List({true, nullptr, 0.1f, std::nan("")})}});

    EXPECT_THAT(Lines("sample"), ElementsAre(R"({"call":"Log","name":"a\"\\\n\u0001�","z":{"n":3,"f":2.0}})",
                                             R"({"call":"Set","list":[true,null,0.1,null]})"));
}

TEST_F(StandInsTest, ThreadsNeverMixTheirLines) {
    const auto record = [] {
        for (int i = 0; i < 200; ++i) CallRecorder("sample").Record("Call");
    };
    { const std::jthread threads[] = {std::jthread(record), std::jthread(record), std::jthread(record)}; }
    // The jthreads are joined at the end of their block, so all 3 * 200 = 600 lines are written by
    // now. Equal lines show that none was torn or mixed.
    EXPECT_EQ(Lines("sample"), std::vector<std::string>(600, R"({"call":"Call"})"));
}

TEST_F(StandInsTest, HapticsObeyTheirSwitch) {
    Haptics::Play(HapticPreset::SoftImpact);
    Haptics::Play(HapticPreset::None);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::Failure);
    // Only the first call counts: None leaves no line even while haptics are on, and Failure comes
    // after the switch.
    EXPECT_THAT(Lines("haptics"), ElementsAre(R"({"call":"Play","preset":"SoftImpact"})"));
}

TEST_F(StandInsTest, NotificationsArePendingUntilDueOrCancelled) {
    Notifications::Schedule({.title = "soon", .text = "", .delay = TimeSpan::FromSeconds(1)});
    Notifications::Schedule({.title = "later", .text = "", .delay = TimeSpan::FromHours(24)});
    // With false, what is scheduled stays pending; with true, as further down, it is cancelled.
    Notifications::Initialize(false);
    RunSeconds(1.1f);
    EXPECT_THAT(Notifications::Pending(), ElementsAre(testing::Field(&LocalNotification::title, "later")));

    Notifications::Initialize(true);
    EXPECT_TRUE(Notifications::Pending().empty());
    EXPECT_EQ(Lines("notifications").size(), 4u);
}

TEST_F(StandInsTest, OnlyWebAndStoreLinksAreOpened) {
    // Refused are an empty link, one that looks like an option, a plain path, a file URL and a web
    // address with a line break.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/\nb"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
    // Shell characters in a web address are allowed and must reach the journal unexpanded.
    EXPECT_TRUE(Device::OpenLink("https://a.example/?b=$(c)"));
    EXPECT_THAT(Lines("links"), ElementsAre(R"json({"call":"OpenLink","url":"https://a.example/?b=$(c)"})json"));
}

TEST_F(StandInsTest, TheLanguageFollowsTheCulture) {
    // The names vary in separator and encoding suffix. The region decides for zh_TW, a language
    // without a match gives Unknown, and POSIX counts as English.
    const std::pair<const char*, SystemLanguage> cases[] = {{"pl_PL.UTF-8", SystemLanguage::Polish},
                                                            {"zh_TW", SystemLanguage::ChineseTraditional},
                                                            {"hi-IN", SystemLanguage::Unknown},
                                                            {"POSIX", SystemLanguage::English}};
    for (const auto& [name, language] : cases) {
        Culture::SetCurrent(Culture::Named(name));
        EXPECT_EQ(Device::Language(), language) << name;
    }
}

}  // namespace
}  // namespace gobble
