/*
 * Checks the start of the kit with a working Firebase and with one that is missing, fails or never
 * answers. In the good case the keys and the user id must reach the crash reporter; in the others
 * the kit must still start and send Firebase no events or keys.
 */
#include "engine/platform/Preferences.h"
#include "velora/KitTest.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using FirebaseInitTest = KitTest;

TEST_F(FirebaseInitTest, KeysFromBothThreadsReachTheCrashReporter) {
    SetBuiltInConfig(R"({"version": "3", "debug": true})");
    StartEngine();
    // Stored once the engine runs but before the kit starts, so that the start finds the user id
    // already there.
    Preferences::SetString("Velora_FirebaseUserId", "user");
    StartKit();

    std::vector<std::string> keys;
    for (const JsonValue& call : Calls("firebase", "SetCustomKey")) {
        keys.push_back(*call["key"].AsText() + "=" + *call["value"].AsText());
    }
    // The keys are set from two threads, so their order is left open, and further keys are
    // allowed.
    EXPECT_THAT(keys, testing::IsSupersetOf({"Velora=1.5.7-applovindowngrade-rc1", "initial_config=3",
                                             "current_config=3", "Environment=Debug", "Platform=android",
                                             "PerformanceClass=Desktop", "velora_user_id=user"}));
    EXPECT_THAT(Column(Calls("firebase", "SetUserProperty"), "value"), ElementsAre("user"));
    EXPECT_THAT(Column(Calls("firebase", "SetLogLevel"), "level"), ElementsAre("Debug"));
}

TEST_F(FirebaseInitTest, TheKitStartsWithoutFirebaseAndSendsItNothing) {
    // Each case pairs the Firebase settings with the beginning of the error expected for them. An
    // empty text means that no error is expected, as when the calls stall.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"dependencyStatus": "UnavailableMissing"})",
         "[FirebaseInit] Could not resolve all Firebase dependencies: UnavailableMissing"},
        {R"({"fail": ["StartDefaultApp"]})", "[FirebaseInit] Firebase init failure"},
        {R"({"fail": ["*"]})", "[FirebaseInit] Firebase init failure"},
        {R"({"stall": ["*"]})", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        SetSdkSettings(R"({"firebase": )" + each.first + "}");
        // Each case starts in a new process, so nothing of the previous start carries over.
        InNewProcess([&] {
            StartKit();
            // Without an expected text the matcher widens to the bare tag, so that the count of 0
            // below rules out any error from this source.
            const auto errors = Contains(StartsWith(each.second.empty() ? "[FirebaseInit]" : each.second));
            EXPECT_THAT(TakeLog(LogType::Error), errors.Times(each.second.empty() ? 0 : 1));
        });
        EXPECT_THAT(EventNames("firebase"), IsEmpty());
        EXPECT_THAT(Calls("firebase", "SetCustomKey"), IsEmpty());
    }
}

}  // namespace
}  // namespace gobble::velora
