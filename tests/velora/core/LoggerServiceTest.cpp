/*
 * Exercises LoggerService with outputs that turn each call into one line of text, so that order
 * and content can be compared as plain lists. Three tests build a logger directly and give it
 * misbehaving, late or contended outputs. The last one starts the whole kit and follows an error
 * to where it ends up: the console before the kit is ready, the SDK calls afterwards.
 */
#include <thread>

#include "velora/KitTest.h"
#include "velora/core/Exceptions.h"
#include "velora/core/LoggerService.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes no lock of its own: the logger's has to be enough.
struct RecordingOutput final : ILoggerOutput {
    void Log(const std::string& message) override { Note("log " + message); }
    void LogWarning(const std::string& message) override { Note("warning " + message); }
    void LogError(const std::string& message, const std::exception_ptr& ex) override {
        Note("error " + message + "|" + MessageOf(ex));
    }
    void SetCustomKey(const std::string& key, const std::string& value) override { Note(key + "=" + value); }

    void Note(const std::string& line) {
        lines.push_back(line);
        // The line is stored before the callback runs, so a callback that throws still leaves its
        // record.
        if (onLine) onLine(line);
    }

    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
};

TEST(LoggerServiceTest, AnOutputMayThrowOrLogWithoutHarmingTheOthers) {
    const auto unruly = std::make_shared<RecordingOutput>();
    const auto output = std::make_shared<RecordingOutput>();
    LoggerService logger({unruly, output});
    unruly->onLine = [&](const std::string& line) {
        // The inner line does not start with "warning", which ends the recursion after one step.
        // As the unruly output comes first in the list, the other one receives "[Inner] again"
        // before the warning that caused it.
        if (line.starts_with("warning")) logger.Log("Inner", "again");
        throw Error("broken output");
    };

    logger.LogWarning("A", "w");
    logger.LogError("B", "e", MakeException("cause"));
    logger.SetCustomKey("k", "v");
    EXPECT_THAT(output->lines, ElementsAre("log [Inner] again", "warning [A] w", "error [B] e|cause", "k=v"));
    // Unlike a logging call, adding an output lets its Error reach the caller.
    EXPECT_THROW(logger.AddOutput(unruly), Error);
}

TEST(LoggerServiceTest, ALateOutputGetsTheLastValueOfEachKeyInTheOrderOfFirstUse) {
    LoggerService logger({});
    logger.SetCustomKey("z", "1");
    logger.SetCustomKey("a", "2");
    // A new value keeps the key's first place, so "z" still comes before "a".
    logger.SetCustomKey("z", "3");
    const auto output = std::make_shared<RecordingOutput>();
    logger.AddOutput(output);
    EXPECT_THAT(output->lines, ElementsAre("z=3", "a=2"));
}

TEST(LoggerServiceTest, OutputsSeeTheLinesOfSeveralThreadsInOneOrder) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    const auto first = std::make_shared<RecordingOutput>();
    const auto second = std::make_shared<RecordingOutput>();
    LoggerService logger({first, second});

    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&logger, name = std::to_string(thread)] {
            for (int round = 0; round < kRounds; ++round) {
                logger.Log(name, std::to_string(round));
                logger.SetCustomKey(name, std::to_string(round));
                // Halfway through, at round 250, each thread also changes the list of outputs
                // while the others are logging.
                if (round == kRounds / 2) logger.AddOutput(std::make_shared<RecordingOutput>());
            }
        });
    }
    // Destroying the jthreads joins them, so the lines are read only after the last write. Each
    // round writes two, 2 * 4 * 500 = 4000 in all.
    threads.clear();
    EXPECT_EQ(first->lines.size(), 2u * kThreads * kRounds);
    EXPECT_EQ(first->lines, second->lines);
}

using LoggerOutputsTest = KitTest;

TEST_F(LoggerOutputsTest, OnceReadyErrorsLeaveTheConsoleForTheCrashReporterAndAnalytics) {
    CreateKit();
    Velora::Logger().LogError("Test", "early");
    EXPECT_THAT(TakeLog(LogType::Error), Contains("[Test] early "));
    ASSERT_TRUE(RunUntil(Velora::Initialized));
    // Taking the log empties it, so the check for no console errors below covers only what is
    // logged from here on.
    TakeLog(LogType::Error);

    Velora::Logger().LogError("Test", "plain");
    Velora::Logger().LogError("Test", "caused", MakeException("cause"));
    RunFrames(2);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    EXPECT_THAT(Column(Calls("firebase", "CrashlyticsLog"), "message"), Contains("[Test] plain"));
    // The crash reporter gets the message of the exception itself, while the analytics event below
    // carries the logged text "[Test] caused".
    EXPECT_THAT(Column(Calls("firebase", "RecordException"), "message"), Contains("cause"));
    EXPECT_THAT(Column(Events("firebase", "velora_exception"), "message"),
                ElementsAre("[Test] plain", "[Test] caused"));
}

}  // namespace
}  // namespace gobble::velora
