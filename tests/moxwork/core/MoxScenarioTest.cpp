/*
 * Lets fake systems write short marks into one shared string and compares it with the expected
 * text, which checks order and number of calls at once. Step marks being added, removed and
 * executed, EveryPhase the phases that reach it through a scenario. The string outlives a test, so
 * both tests clear it first.
 */
#include <gtest/gtest.h>

#include "moxwork/core/MoxScenario.h"

namespace gobble::mox {
namespace {

std::string calls;

struct Step : ISystem, IExecuteSystem {
    explicit Step(std::string name = "") : name(std::move(name)) {}
    void AddedToEngine() override { calls += "+" + name; }
    void RemovedFromEngine() override { calls += "-" + name; }
    void Execute() override { calls += name; }

    std::string name;
};

struct EveryPhase : MoxScenario {
    EveryPhase() : MoxScenario("") {}
    void Initialize() override { calls += "i"; }
    void Deinitialize() override { calls += "d"; }
    void Execute() override { calls += "X"; }
    void ExecuteFixed() override { calls += "F"; }
    void ExecuteLate() override { calls += "L"; }
    void Cleanup() override { calls += "C"; }
    void Reset() override { calls += "r"; }
    void Enable() override { calls += "<"; }
    void Disable() override { calls += ">"; }
};

TEST(MoxScenario, RunsByPriorityThenNewestFirst) {
    calls.clear();
    MoxScenario scenario("Test");
    const auto a = scenario.Add(std::make_shared<Step>("a"), 5);
    scenario.Add(std::make_shared<Step>("b"), 1);
    scenario.Add(std::make_shared<Step>("c"), 5);
    // A second Add gives a another place and another +a. Execute then runs c, a, a, b: at priority
    // 5 the newer c goes first.
    scenario.Add(a, 3);
    scenario.Initialize();
    scenario.Execute();
    EXPECT_EQ(std::exchange(calls, ""), "+a+b+c+acaab");

    // Takes out both places of a, yet -a is marked once.
    scenario.Remove(a);
    EXPECT_EQ(scenario.Remove<Step>()->name, "b");
    EXPECT_EQ(scenario.Remove<EveryPhase>(), nullptr);
    scenario.Execute();
    EXPECT_EQ(calls, "-a-bc");
}

TEST(MoxScenario, DisablingSkipsOnlyTheFramePhasesAlsoWhenNested) {
    calls.clear();
    MoxScenario scenario("Outer");
    const auto inner = std::make_shared<MoxScenario>("Inner");
    inner->Add<EveryPhase>(0);
    scenario.Add(inner, 0);
    // The disabled pass leaves >ird: Initialize, Reset and Deinitialize still get through, the
    // Execute phases and Cleanup don't.
    for (auto toggle : {&MoxScenario::Disable, &MoxScenario::Enable}) {
        (scenario.*toggle)();
        scenario.Initialize();
        scenario.Execute();
        scenario.ExecuteFixed();
        scenario.ExecuteLate();
        scenario.Cleanup();
        scenario.Reset();
        scenario.Deinitialize();
    }
    EXPECT_EQ(calls, ">ird<iXFLCrd");
}

}  // namespace
}  // namespace gobble::mox
