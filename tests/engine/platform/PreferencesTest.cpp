/*
 * Checks that preferences keep their values and that the last good save survives damaged files, a
 * full disk, an unwritable folder and killed processes. Some tests go through Preferences, which
 * is also saved when the engine loses focus, pauses or shuts down; others open a PreferenceStore
 * on the same file. Results are read back through a newly opened store, so changes that exist only
 * in memory cannot pass for saved ones. Most failure tests first write a good save, then harm or
 * block it, then look at what is left.
 */
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FullDisk.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kRecordSize = 37;

class PreferencesTest : public EngineTest {
protected:
    static std::filesystem::path File() { return Engine::DataFolder() / Preferences::kFileName; }

    /// What the next launch would find.
    static std::optional<PreferenceValue> Saved(std::string_view key) {
        const PreferenceStore store(File());
        const PreferenceValue* value = store.Find(key);
        // Copies the value out before the local store is destroyed; a missing key becomes nullopt.
        return value ? std::optional(*value) : std::nullopt;
    }

    static void SaveCoins(int coins) {
        PreferenceStore store(File());
        store.Set("coins", coins);
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(store.Save());
    }

    // Meant for a forked child: the loop has no exit, so the process ends only when it is killed.
    [[noreturn]] static void SaveRecordsForEver() {
        PreferenceStore store(File());
        // Continues one above the saved round, so numbers keep rising from one child to the next:
        // after 41 comes 42. Entry "0" must already be in the file.
        for (int round = std::get<int>(*store.Find("0")) + 1;; ++round) SaveRecord(store, round);
    }

    // Gives all fields the same number before one Save, so a save cut in half would show as fields
    // from different rounds.
    static void SaveRecord(PreferenceStore& store, int round) {
        for (int field = 0; field < kRecordSize; ++field) store.Set(std::to_string(field), round);
        store.Save();
    }
};

TEST_F(PreferencesTest, EntriesKeepTheirKindAndReachTheDiskOnlyOnSave) {
    // The explicit length carries the text past its null byte. It starts like a number and holds a
    // quote, so it comes back whole only if it is stored as text and not pasted into an SQL
    // statement.
    const std::string awkward("12\0'; DROP TABLE preferences; С", 32);
    Preferences::SetString("it's", awkward);
    Preferences::SetString("digits", "12");
    // A whole number must come back as a float, just as the text "12" must not turn into an
    // integer.
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetInt("coins", -7);
    // An entry of another kind gives the fallback and a warning; an absent key gives the fallback
    // silently.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("whole"))) << "only the entry of another kind is told";
    EXPECT_FALSE(Saved("coins"));

    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Saved("it's"), PreferenceValue(awkward));
    EXPECT_EQ(Saved("digits"), PreferenceValue("12"));
    EXPECT_EQ(Saved("whole"), PreferenceValue(2.0f));
    EXPECT_EQ(Saved("coins"), PreferenceValue(-7));
}

TEST_F(PreferencesTest, ChangesAreSavedAtLossOfFocusAtPauseAndAtQuit) {
    SaveCoins(5);
    Preferences::Delete("coins");
    Preferences::SetInt("old", 1);
    // A queued focus event takes effect when a frame runs, whereas SetSuspended below saves
    // without one.
    InputQueue::Focus(false);
    RunFrames(1);
    EXPECT_FALSE(Saved("coins"));
    EXPECT_TRUE(Saved("old"));

    Preferences::SetInt("old", 2);
    Engine::SetSuspended(true);
    EXPECT_EQ(Saved("old"), PreferenceValue(2));

    Preferences::DeleteAll();
    Preferences::SetInt("new", 1);
    Engine::Shutdown();
    EXPECT_FALSE(Saved("old"));
    EXPECT_TRUE(Saved("new"));
}

TEST_F(PreferencesTest, DamagedFilesAreKeptAsideAndTheStoreStartsFresh) {
    SaveCoins(5);
    const std::string whole = Files::Read(File());
    // The order matters: set-aside copies stay in the folder, so each later case gets the next
    // number. The bytes are no database at all, a database cut in half, and one of about full
    // length whose second half is overwritten.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(5000, 'x'), ".damaged"},
        {whole.substr(0, whole.size() / 2), ".damaged-2"},
        {whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, '\xFF'), ".damaged-3"},
    };
    for (const auto& [bytes, suffix] : cases) {
        Files::Replace(File(), bytes);
        PreferenceStore store(File());
        EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("is damaged")));
        EXPECT_EQ(Files::Read(File().string() + suffix), bytes);
        EXPECT_FALSE(store.Find("coins"));

        store.Set("coins", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Saved("coins"), PreferenceValue(1));
    }
}

TEST_F(PreferencesTest, NumbersPastTheirKindInTheFileArePassedOverAsText) {
    SaveCoins(5);
    {
        // Writes through SQLite directly, because Set takes an int or a float and could not
        // produce these numbers.
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &connection), SQLITE_OK);
        // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a believable 5. 2147483648
        // is one above the largest 32-bit integer and 1e300 is beyond a float, while -2147483648
        // and 3.0e38 still fit.
        EXPECT_EQ(sqlite3_exec(connection,
                               "REPLACE INTO preferences VALUES ('coins', 4294967301), ('lowest', -2147483648),"
                               " ('hearts', 2147483648), ('far', 1e300), ('near', 3.0e38)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }
    EXPECT_EQ(Preferences::GetInt("lowest", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Preferences::GetFloat("near", 0), 3.0e38f);
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("coins", 7), 7) << "not the low half of the stored number";
    EXPECT_EQ(Preferences::GetInt("hearts", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("far", 7), 7);
    // A number out of range is held as text, so its digits can be read without another warning.
    EXPECT_EQ(Preferences::GetString("coins", ""), "4294967301");
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("coins"), HasSubstr("hearts"), HasSubstr("far")));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastSaveAndTheChanges) {
    SaveCoins(5);
    PreferenceStore store(File());
    store.Set("coins", 6);
    // 200,000 bytes cannot fit under the limit of 65,536 set below, so the save has to fail part
    // way.
    store.Set("large", std::string(200'000, 'x'));
    {
        const FullDisk full(64 * 1024);
        EXPECT_FALSE(store.Save());
        // The repeated failure must not add a second message; one problem is expected for both.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("Cannot save progress to " + File().string())));
    EXPECT_EQ(Saved("coins"), PreferenceValue(5));

    // The changes are still in the store, so saving again succeeds without setting them anew.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Saved("coins"), PreferenceValue(6));
}

TEST_F(PreferencesTest, AnUnwritableFolderIsStillRead) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    SaveCoins(5);
    std::filesystem::permissions(Engine::DataFolder(), static_cast<perms>(0555));
    // The other user must be able to pass through the outer folder to reach the file.
    std::filesystem::permissions(folder.Path(), static_cast<perms>(0755));
    // Root is not bound by permission bits, so a test run as root takes on another effective user
    // for a while.
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || seteuid(kNobody) == 0);

    PreferenceStore store(File());
    const PreferenceValue loaded = store.Find("coins") ? *store.Find("coins") : 0;
    store.Set("coins", 6);
    EXPECT_FALSE(store.Save());

    // Root comes back before the mode is restored, since the other user does not own the folder
    // and could not change it.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    std::filesystem::permissions(Engine::DataFolder(), perms::owner_all);
    EXPECT_EQ(loaded, PreferenceValue(5));
    EXPECT_THAT(store.TakeProblems(), testing::Contains(HasSubstr("Cannot save progress")));
    EXPECT_EQ(Saved("coins"), PreferenceValue(5));
}

TEST_F(PreferencesTest, ProgressThatCouldNotBeReadIsNeverOverwritten) {
    // A directory in the file's place makes it unreadable without being a damaged file that could
    // be set aside.
    std::filesystem::create_directory(File());
    PreferenceStore store(File());
    EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("cannot be saved in this run")));

    std::filesystem::remove(File());
    SaveCoins(5);
    // The path holds a good save by now, but this store never loaded it; saving would replace 5
    // with 0, so it must go on refusing.
    store.Set("coins", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Saved("coins"), PreferenceValue(5));
}

TEST_F(PreferencesTest, AWriterKilledAtRandomNeverLeavesHalfASave) {
    {
        // Round 0 gives the first child an entry to continue from. The block closes the store
        // before the fork, as SQLite connections must not be carried into a child process.
        PreferenceStore store(File());
        SaveRecord(store, 0);
    }
    std::mt19937 random(1);
    int lastRound = 0;
    // Makes at least 60 kills, and up to 600 while no child has completed a save, so a slow
    // machine gets more chances.
    for (int kills = 0; kills < 60 || (lastRound == 0 && kills < 600); ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveRecordsForEver();
        // Waits 0 to 19,999 microseconds, so kills land before, during and after saves. The fixed
        // seed repeats the delays, not the exact moment of each kill.
        usleep(random() % 20'000);
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that it cannot still be writing when the file
        // is opened.
        waitpid(writer, nullptr, 0);

        PreferenceStore store(File());
        ASSERT_THAT(store.TakeProblems(), IsEmpty());
        const int round = std::get<int>(*store.Find("0"));
        // The round may stay the same if the child died before finishing a save, but a completed
        // round must not be lost.
        ASSERT_GE(round, lastRound);
        for (int field = 0; field < kRecordSize; ++field) {
            ASSERT_EQ(std::get<int>(*store.Find(std::to_string(field))), round);
        }
        lastRound = round;
    }
    EXPECT_GT(lastRound, 0);
}

}  // namespace
}  // namespace gobble
