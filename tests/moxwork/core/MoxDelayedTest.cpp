/*
 * Schedules delayed calls that add to one string and ticks the engine by hand, so that the string
 * tells which calls fired and in what order.
 */
#include "engine/scene/Time.h"
#include "moxwork/core/MoxDelayed.h"
#include "moxwork/core/MoxEngine.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

class MoxDelayedTest : public EngineTest {
protected:
    auto Note(float delay, std::string text) {
        return MoxDelayed::Call(
            delay, [this](const std::string& note) { fired += note; }, std::move(text));
    }

    /// Returns what fired.
    std::string Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            // Calls fire in the engine's pass and not in the frame itself, so a tick needs both.
            MoxEngine::Execute();
        }
        // Empties the string as it is read, so each result holds what fired since the last one.
        return std::exchange(fired, "");
    }

    std::string fired;
};

TEST_F(MoxDelayedTest, EachCallFiresOnceByItsOwnClockEvenWhenDisabled) {
    Note(0.5f, "game");
    Note(0.5f, "real")->SetUpdate(true);
    Note(0.1f, "killed")->Kill();
    MoxDelayed::Scenario().Disable();
    Time::SetScale(0);
    EXPECT_EQ(Tick(28), "");
    // At a time scale of 0 the game's clock stands still, and only the call set to the other clock
    // comes due.
    EXPECT_EQ(Tick(60), "real");
    Time::SetScale(1);
    EXPECT_EQ(Tick(90), "game");
}

TEST_F(MoxDelayedTest, ChangesMadeDuringATickWaitForItsEnd) {
    const auto later = Note(0.1f, "never");
    const auto due = Note(0, "a");
    MoxDelayed::Call(-1, [&] {
        fired += "b";
        due->Kill();
        later->Kill();
        Note(0, "c");
    });
    // The kill comes before "a" has fired and still does not stop it, since it takes effect after
    // the tick. The new call has no delay, yet waits for the next tick.
    EXPECT_EQ(Tick(), "ba");
    EXPECT_EQ(Tick(30), "c");
}

TEST_F(MoxDelayedTest, AFailingFunctionSpoilsNeitherTheTickNorTheLock) {
    Note(0, "a");
    MoxDelayed::Call(
        0, [](int, const char* why) { throw Error(why); }, 1, "broken");
    EXPECT_EQ(Tick(), "a");
    Note(0, "b");
    EXPECT_EQ(Tick(), "b");
    // One entry after two ticks: the failed call is not tried again.
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1u);
}

TEST_F(MoxDelayedTest, EachFormKeepsItsArgumentsAndIsTheFormOfOneLess) {
    const auto call = MoxDelayed::Call(
        0, [&](int a, char b, std::string c, float d) { fired += fmt::format("{} {} {} {}", a, b, c, d); }, 1, 'x',
        std::string("y"), 2.5f);
    DelayedCall<int, char, std::string>& shorter = *call;
    // The shorter form replaces the first three arguments and leaves the fourth at 2.5.
    shorter.SetArgumens(7, 'z', "w");
    EXPECT_EQ(Tick(), "7 z w 2.5");
}

}  // namespace
}  // namespace gobble::mox
