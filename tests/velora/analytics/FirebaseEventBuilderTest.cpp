/*
 * Checks how a Firebase event is built and when it is sent. Parameters are collected by chained
 * calls, texts are cut to a length, and LogEvent either queues the event or passes it to the
 * Firebase object that SetUp provides. The ready flag and the waiting events are shared by all
 * builders, since each Log call makes a new one. The queue tests therefore need the flag unset and
 * the queue empty when they begin.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/LevelContext.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the names of the events it is given, and fails the calls it is told to.
class RecordingFirebase final : public sdk::IFirebase {
public:
    std::vector<std::string> sent;
    std::set<int> failingCalls;  // counted from 0

    void LogEvent(const std::string& name, const std::vector<sdk::FirebaseParameter>&) override {
        // The count goes up even when the call throws, so a failing number is used up and the next
        // call gets the one after it.
        if (failingCalls.contains(_calls++)) throw Error("Firebase fails");
        sent.push_back(name);
    }

    // The callback is dropped, so nothing here reports Firebase as ready; the tests set the flag
    // themselves.
    void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)>) override {}
    void StartDefaultApp() override {}
    void SetLogLevel(sdk::FirebaseLogLevel) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetConsent(const sdk::FirebaseConsent&) override {}
    bool IsCrashlyticsCollectionEnabled() override { return false; }
    void CrashlyticsLog(const std::string&) override {}
    void RecordException(const std::string&, const std::optional<std::string>&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void CallFunction(const std::string&, const FunctionData&) override {}

private:
    int _calls = 0;
};

class FirebaseEventBuilderTest : public testing::Test {
protected:
    // The test keeps its own pointer to the provided object, through which it reads what was sent
    // and chooses the calls that fail.
    void SetUp() override { sdk::Provide<sdk::IFirebase>(firebase); }

    static void Log(const std::string& name) { FirebaseEventBuilder(name).LogEvent(); }

    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
};

using Value = decltype(sdk::FirebaseParameter::value);

// Takes a std::string, so that a literal is already text before the value picks the kind it holds.
Value Text(std::string text) {
    return Value(std::move(text));
}

TEST(FirebaseEventBuilderTruncateTest, CutsAtAHundredCharactersWithoutSplittingOne) {
    const std::string hundred(100, 'a');
    const std::string umlauts = std::string(99, 'a') + "\xc3\xbc\xc3\xbc";  // 101 characters, 103 bytes
    // The limit counts characters, not bytes. The umlaut case keeps 99 letters and one two-byte
    // character, 101 bytes in all, where a cut at byte 100 would split that character. The three
    // bytes in the last case are one character, the 101st, and go as a whole.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {hundred, hundred},
        {hundred + "b", hundred},
        {umlauts, std::string(99, 'a') + "\xc3\xbc"},
        {std::string(100, 'a') + "\xe2\x82\xac", hundred},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(FirebaseEventBuilder::Truncate(text), expected) << text.size() << " bytes";
    }
}

TEST(FirebaseEventBuilderParametersTest, KeepTheirOrderKindsAndRepeats) {
    FirebaseEventBuilder builder("e");
    // Absent values are treated differently. AddParameter keeps the name with an empty value,
    // OnLevel still adds game_type but no level_num, and the other calls given nullopt add
    // nothing. Booleans become text, and a repeated name such as flag or game_type is kept twice.
    builder.AddParameter("flag", true)
        .AddParameter("flag", false)
        .AddParameter("absent", std::optional<std::string>())
        .OnLevel(std::nullopt)
        .OnLevel(7)
        .AdInfo(std::nullopt, "review")
        .AdExperiment(std::nullopt)
        .WithProgress(std::nullopt)
        .WithFailReason(std::nullopt)
        .WithLevelContext(LevelContext("main", 3, "main_3"))
        .AddParameter("cost", 0.5);
    EXPECT_THAT(
        builder.Parameters(),
        ElementsAre(
            sdk::FirebaseParameter{"flag", Text("true")}, sdk::FirebaseParameter{"flag", Text("false")},
            sdk::FirebaseParameter{"absent", std::monostate()}, sdk::FirebaseParameter{"game_type", Text("main")},
            sdk::FirebaseParameter{"game_type", Text("main")}, sdk::FirebaseParameter{"level_num", std::int64_t{7}},
            sdk::FirebaseParameter{"level_type", Text("main")}, sdk::FirebaseParameter{"level_number", std::int64_t{3}},
            sdk::FirebaseParameter{"level_name", Text("main_3")}, sdk::FirebaseParameter{"cost", 0.5}));
}

TEST_F(FirebaseEventBuilderTest, EventsWaitForFirebaseAndGoAheadOfTheFirstAfterIt) {
    Log("a");
    Log("b");
    EXPECT_THAT(firebase->sent, IsEmpty());

    // The flag alone sends nothing. The waiting events go out with the next LogEvent, ahead of its
    // own event.
    FirebaseEventBuilder::FirebaseReady = true;
    Log("c");
    Log("d");
    EXPECT_THAT(firebase->sent, ElementsAre("a", "b", "c", "d"));
}

TEST_F(FirebaseEventBuilderTest, AFailureWhileTheQueueGoesOutSendsNoEventTwice) {
    Log("a");
    Log("b");
    Log("c");
    FirebaseEventBuilder::FirebaseReady = true;
    firebase->failingCalls = {1};  // "b"

    // Sending "d" first empties the queue: call 0 sends "a" and call 1 throws on "b". An event
    // leaves the queue even if its call fails, so "b" is lost and "a" is not repeated, while "c"
    // and "d" wait for the next LogEvent.
    EXPECT_THROW(Log("d"), Error);
    EXPECT_THAT(firebase->sent, ElementsAre("a"));
    Log("e");
    EXPECT_THAT(firebase->sent, ElementsAre("a", "c", "d", "e"));
}

}  // namespace
}  // namespace gobble::velora
