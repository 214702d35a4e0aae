/*
 * Runs counting systems in a debug scenario and checks which of them run, how many samples their
 * records hold, and how a nested scenario appears in the scene and in the totals.
 */
#include "moxwork/core/MoxDebugScenario.h"
#include "moxwork/core/MoxSimpleSystem.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

struct CountSystem : MoxSimpleSystem<> {
    void Execute() override { ++runs; }

    int runs = 0;
};

using MoxDebugScenarioTest = EngineTest;

TEST_F(MoxDebugScenarioTest, EachSystemKeepsItsOwnRecordWhateverItsPriority) {
    MoxDebugScenario scenario("Game");
    const auto first = scenario.Add<CountSystem>(9);
    const auto second = scenario.Add<CountSystem>(1);
    const MoxDebugScenario::Infos& infos = scenario.ExecuteSystemInfos();
    // Records stand in the order of adding, so this is the system of priority 9. Switched off, it
    // is neither run nor sampled.
    infos[0]->isActive = false;
    RunFrames(1);
    scenario.Execute();
    scenario.isPaused = true;
    // A paused scenario ignores `Execute` but still obeys `Step`, so the second system runs 1 + 0
    // + 1 = 2 times.
    scenario.Execute();
    scenario.Step();
    EXPECT_EQ(std::pair(first->runs, second->runs), std::pair(0, 2));
    EXPECT_EQ(std::pair(infos[0]->SampleCount(), infos[1]->SampleCount()), std::pair(0, 2));
    EXPECT_EQ(infos[1]->SystemName(), "Count");

    MoxDebugScenario::avgResetDuration = AvgResetDuration::Always;
    scenario.Step();
    // With Always the earlier samples are dropped, leaving 1 and not 3.
    EXPECT_EQ(infos[1]->SampleCount(), 1);
}

TEST_F(MoxDebugScenarioTest, NestedScenariosMirrorThemselvesInTheScene) {
    MoxDebugScenario outer("Outer");
    const auto inner = std::make_shared<MoxDebugScenario>("Inner");
    for (int i = 0; i < 101; ++i) inner->Add<CountSystem>(0);
    outer.Add(inner, 0);
    outer.Add<CountSystem>(0);
    outer.Initialize();
    EXPECT_EQ(inner->Container()->name, "Inner (0 ini, >100 exe, 0 ms)");
    EXPECT_EQ(inner->Container()->GetTransform().Parent(), &outer.Container()->GetTransform());
    // The name stops counting at 100, while the total is exact: 101 nested systems and one of the
    // outer's own, without the nested scenario itself.
    EXPECT_EQ(outer.TotalExecuteSystemsCount(), 102);

    outer.Remove(inner);
    RunFrames(1);
    EXPECT_FALSE(inner->Container());
    EXPECT_EQ(outer.ExecuteSystemInfos().size(), 1u);
}

}  // namespace
}  // namespace gobble::mox
