/*
 * Tests the queue that carries actions from any thread to the main one, where running a frame
 * drains it. Actions write to a plain vector without a lock, which works because they run on the
 * main thread, the same one that checks the results.
 */
#include <numeric>
#include <thread>

#include "velora/KitTest.h"
#include "velora/core/IThreadingService.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DispatcherTest : public KitTest {
protected:
    void SetUp() override {
        StartEngine();
        Velora::Threading();
    }

    static void Post(Action action, float delay = 0) { Velora::Threading().ExecuteOnMainThread(action, delay); }

    std::vector<int> ran;
};

TEST_F(DispatcherTest, OneDrainOutlastsAFailureAndTakesWhatIsQueuedMeanwhile) {
    // The inner action is queued behind the two others but still runs in this frame, hence 1
    // before 2.
    Post([&] { Post([&] { ran.push_back(2); }); });
    Post([] { throw Error("bad action"); });
    Post([&] { ran.push_back(1); });
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre(HasSubstr("bad action")));
}

TEST_F(DispatcherTest, DelaysRunInRealTimeAndFuturesCarryTheOutcome) {
    // With game time standing still, the delay can only pass in real time: nothing has run at 0.45
    // seconds, and the action has at 0.55.
    Time::SetScale(0);
    std::future<void> good = Velora::Threading().ExecuteOnMainThreadAsync([&] { ran.push_back(1); }, 0.5f);
    std::future<void> bad = Velora::Threading().ExecuteOnMainThreadAsync([] { throw ArgumentError("bad"); });
    RunSeconds(0.45);
    EXPECT_TRUE(ran.empty());
    RunSeconds(0.1);
    ASSERT_THAT(ran, ElementsAre(1));
    // Both futures are settled by now; waiting here for a pending one would block the thread that
    // has to run its action.
    EXPECT_NO_THROW(good.get());
    EXPECT_THROW(bad.get(), ArgumentError);
}

TEST_F(DispatcherTest, KeepsTheOrderOfQueueingAcrossThreads) {
    constexpr int kThreads = 4;
    constexpr int kTotal = 4000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex turn;
    int next = 0;
    std::atomic<int> strangers = 0;

    const auto produce = [&] {
        for (int i = 0; i < kTotal / kThreads; ++i) {
            Post([&] { strangers += std::this_thread::get_id() != mainThread; });  // unsynchronised, to contend
            // Number and place in the queue are taken under one lock, so the numbers must come out
            // ascending.
            const std::scoped_lock lock(turn);
            Post([&, number = next++] { ran.push_back(number); });
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(produce);
    // Draining overlaps with posting until half the actions have run; the frame limit keeps a
    // stuck queue from looping forever.
    for (int frame = 0; frame < 100'000 && ran.size() < kTotal / 2; ++frame) RunFrames(1);
    // Joins the producers, so that one more frame can take the whole remainder.
    threads.clear();
    RunFrames(1);

    std::vector<int> expected(kTotal);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(strangers, 0);
}

}  // namespace
}  // namespace gobble::velora
