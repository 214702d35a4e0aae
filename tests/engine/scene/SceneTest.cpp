/*
 * Tests scene files and the objects built from them: hook order, transforms, templates and their
 * overrides, cloning, error messages, additive loading and events. Two component types serve as
 * probes; their hooks write to one shared list of calls, which tests read and empty between steps.
 * The fixture registers these types and writes a template before any scene is loaded, because
 * scene files refer to both by name. Activation calls hooks at once, while first starts and
 * destruction wait for a frame.
 */
#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lives outside the fixture because the engine makes the probes from files, with no way to hand
// them the test.
std::vector<std::string> calls;

struct IRingable {
    virtual ~IRingable() = default;
    virtual void Ring(int times) = 0;
};

enum class Tone { Low, High };
// Lets a file write the value by name, as the template does with "tone: High".
ENUM_NAMES(Tone, Low, High)

struct Chime {
    Tone tone = Tone::Low;
    Ref<SceneObject> clapper;

    RECORD_FIELDS(Chime, tone, clapper)
};

class Probe : public Component {
public:
    int size = 1;
    Action duringFrame;

private:
    void Note(std::string_view hook) const { calls.push_back(fmt::format("{}.{}", ObjectName(), hook)); }
    void OnValidate() const override {
        // Thrown while a file is being read, this ends up in the error message after the file,
        // line and component type.
        if (size < 0) throw ArgumentError("the size is negative");
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { RunOnce(duringFrame); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Names what a scene file may set. Any other key is refused, with this list given in the
    // message.
    SCENE_FIELDS(Probe, size)
};

class Bell final : public Probe, public IRingable {
public:
    Event<> OnPulled;
    Event<bool> OnSwitched;
    Ref<IRingable> echo;
    std::vector<Chime> chimes;
    Color color;
    int rings = 0;
    bool isMuted = false;

    // Adds up the arguments rather than the calls, so one ring bound with argument 2 gives 2.
    void Ring(int times) override { rings += times; }

private:
    void Mute(bool mute) { isMuted = mute; }

    // Methods are listed beside fields so that an event binding can find them by name. Those of
    // Probe carry over: the template sets size on a Bell.
    SCENE_FIELDS(Bell, OnPulled, OnSwitched, echo, chimes, color, Ring, Mute)
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentTypes::Register<Probe, Bell>();
        // Paths start at the object that holds them, while ^ stands for the root of the template.
        // A binding without a target looks for its method on its own object.
        WriteAsset("Tower.yaml", R"(
Bell:
  size: 3
  color: "#FF000080"
  echo: Top/Small
  OnPulled: {target: Top/Small, method: Ring, argument: 2}
  OnSwitched: {method: Mute}
children:
  Top:
    children:
      Small: {Bell: {chimes: [{tone: High, clapper: ^/Rope}]}}
  Rope:
  Flag:
)");
    }
    // Empties the list as it returns it, so the next check sees only newer calls.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, HooksFollowActivationAndDestruction) {
    LoadScene("A: {Probe: , children: {B: {Probe: , active: false}}}");
    // B is inactive and gets no hook at all, not even create, until it is first activated.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.create", "A.enable"));
    Object("B").SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B.create", "B.enable", "A.start", "B.start"));
    Object("A").SetActive(false);
    Object("A").SetActive(true);
    RunFrames(1);
    // No second start: that hook comes once in a component's life, while enable and disable follow
    // each change, parent before child.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.disable", "B.disable", "A.enable", "B.enable"));

    const Ref<Probe> child = Get<Probe>("B");
    Object("A").Destroy();
    // Destroy only marks the objects, so the child can still be reached until the next frame.
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.disable", "A.destroy", "B.disable", "B.destroy"));
    SceneObject::Create("Successor")->AddComponent<Probe>();
    // A new probe now exists, and the old reference must not take it for the one that is gone.
    // Using the reference throws instead of touching freed memory.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->size = 2, InvalidOperationError);
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    LoadScene("{A: {Probe: }, B: {Probe: }}");
    bool hasRun = false;
    Get<Probe>("A").duringFrame = [] { throw Error("boom"); };
    Get<Probe>("B").duringFrame = [&] { hasRun = true; };
    RunFrames(1);
    EXPECT_TRUE(hasRun);
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Error: boom"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    LoadScene("{A: {position: [1, 2, 3], rotation: [10, 20, 30], scale: 2}, B: {position: [5, 0], rotation: 45}}");
    Transform& moved = Object("B").GetTransform();
    moved.SetParent(Object("A").GetTransform());
    EXPECT_LT(glm::distance(moved.Position(), Vec3(5, 0, 0)), 1e-4f);
    // Turned by 45 degrees, the right axis points along (1, 1, 0), and the parent's own rotation
    // must not change that.
    EXPECT_LT(glm::distance(moved.Right(), glm::normalize(Vec3(1, 1, 0))), 1e-4f);
    // The parent's scale of 2 is made up for by a local scale of one half.
    EXPECT_EQ(moved.WorldScale(), Vec3(1));
    EXPECT_LT(glm::distance(Object("A").GetTransform().EulerAngles(), Vec3(10, 20, 30)), 1e-3f);
    // B is now a child of A, so this would close a circle.
    EXPECT_THROW(Object("A").GetTransform().SetParent(moved), ArgumentError);
}

TEST_F(SceneTest, OverridesAreLaidOverTheTemplate) {
    LoadScene(R"(
One:
  template: Tower.yaml
  Bell: {size: 5}
  children:
    Top/Small: {Bell: {size: 7}}
    Flag: remove
    Door: {before: Top}
)");
    Bell& bell = Get<Bell>("One");
    EXPECT_EQ(bell.size, 5);
    // Not overridden, so it comes from the template; hex 80 is 128 of 255.
    EXPECT_EQ(bell.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Get<Bell>("Small").size, 7);
    // The template's root is called One here, and its inner path has to follow.
    EXPECT_EQ(Get<Bell>("Small").chimes.at(0).clapper, &Object("One/Rope"));
    EXPECT_EQ(bell.GetTransform().Child(0).ObjectName(), "Door");
    EXPECT_FALSE(Scenes::FindObject("Flag"));
    bell.OnSwitched.Raise(true);
    EXPECT_TRUE(bell.isMuted);
}

TEST_F(SceneTest, ACloneRedirectsInnerReferencesAndBindings) {
    LoadScene("Maker: {Bell: {echo: Tower.yaml}}");
    // The reference names a template file, so it leads to an inactive original that serves only to
    // be copied.
    const Ref<Bell> original = Get<Bell>("Maker").echo.As<Bell>();
    EXPECT_FALSE(original->GetObject().IsActiveInHierarchy());

    const Ref<Bell> clone = Instantiate(*original);
    clone->OnPulled.Raise();
    EXPECT_EQ(clone->size, 3);
    EXPECT_EQ(clone->echo, &Get<Bell>("Tower/Top/Small"));
    EXPECT_EQ(Get<Bell>("Small").rings, 2);
    EXPECT_EQ(Get<Bell>("Small").chimes.at(0).clapper, &Object("Tower/Rope"));
    // The clone's binding rang the copy of Small. Had it kept the original target, the 2 would be
    // counted here.
    EXPECT_EQ(original->echo.As<Bell>()->rings, 0);
}

TEST_F(SceneTest, AWrongFileNamesLineAndCauseAndBuildsNothing) {
    // Includes itself, so building it would never end.
    WriteAsset("Loop.yaml", "children: {Inner: {template: Loop.yaml}}");
    // Exists, but is the wrong kind of asset, which needs another message than a missing one.
    WriteAsset("Picture.svg", "<svg/>");
    const std::pair<std::string, std::string> cases[] = {
        {"B: {Probe: [}", "Test.yaml:2: illegal flow end"},
        {"B: {Gong: }", "Test.yaml:2: Gong: unknown component type"},
        {"B: {Probe: {weight: 1}}", "Test.yaml:2: weight: unknown field of Probe (known: size)"},
        {"B: {Probe: {size: 1.5}}", "Test.yaml:2: size: '1.5' is not a whole number"},
        {"B: {Probe: {size: -1}}", "Test.yaml:2: Probe: the size is negative"},
        {"B: {Bell: {echo: ../C}}", "Test.yaml:2: echo: there is no object '../C'"},
        {"B: {Bell: {echo: /A}}", "Test.yaml:2: echo: A has no IRingable"},
        {"B: {Bell: {OnPulled: {method: Toll}}}", "Test.yaml:2: method: no component of B lists a method 'Toll'"},
        {"B: {template: None.yaml}", "Test.yaml:2: template: the asset 'None.yaml' does not exist"},
        {"B: {template: Loop.yaml}", "Loop.yaml:1: template: the templates form a cycle"},
        {"B: {template: Picture.svg}", "Test.yaml:2: template: 'Picture.svg' is not a template"},
        {"B: {template: Tower.yaml, children: {Top/Big: }}", "Test.yaml:2: Top/Big: there is no such object"},
        {"A:", "Test.yaml:2: the key 'A' is repeated"},
        {"B: &b {children: {C: *b}}", "Test.yaml:2: aliases are not supported"},
        {"B: " + std::string(100'000, '[') + std::string(100'000, ']'), "Test.yaml:2: the nesting is deeper than 100"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { LoadScene("A: {Probe: }\n" + line); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Not even A was built, so a file has to be checked in full before its first object is made or
    // a hook is called.
    EXPECT_THAT(Scenes::AllObjects(Search::IncludeInactive), IsEmpty());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, AnAdditiveLoadHoldsUntilAllowedAndKeptObjectsOutliveIt) {
    WriteAsset("levels/Hall.yaml", "{Guest: {Probe: }, Host: }");
    const auto load = Scenes::LoadAdditive("Hall");
    load->allowActivation = false;
    RunFrames(5);
    // Held back, the load stops at 0.9 and calls no hook, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(calls, IsEmpty());
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);

    Object("Host").KeepAcrossScenes();
    Scenes::Unload("Hall");
    // Asking for an unknown scene does not throw; the failure shows on the returned load after a
    // frame.
    const auto missing = Scenes::LoadAdditive("Nowhere");
    RunFrames(1);
    EXPECT_FALSE(Scenes::FindObject("Guest"));
    EXPECT_TRUE(Scenes::FindObject("Host"));
    EXPECT_TRUE(missing->hasFailed);
}

TEST_F(SceneTest, AnEventMayChangeOrDieWhileItIsRaised) {
    LoadScene("{A: {Probe: }, B: {Probe: }}");
    TakeCalls();
    auto event = std::make_unique<Event<>>();
    // Subscribed under an owner that is destroyed before the event is raised, so it must not be
    // called.
    event->Subscribe(&Get<Probe>("A"), [] { calls.push_back("owner gone"); });
    event->Subscribe([&] {
        // Changes the list while it is being walked: the handler for B is still to come and must
        // be skipped, and the one added next must not join this round.
        event->Unsubscribe(&Get<Probe>("B"));
        event->Subscribe([] { calls.push_back("added"); });
        // Destroys the event inside its own Raise. The last handler still has to run, so Raise
        // cannot rely on the event itself from here on.
        event.reset();
    });
    event->Subscribe(&Get<Probe>("B"), [] { calls.push_back("removed"); });
    event->Subscribe([] { calls.push_back("last"); });
    Object("A").Destroy();
    RunFrames(1);
    // Throws away the hook calls from destroying A, leaving only what the handlers add.
    TakeCalls();
    event->Raise();
    EXPECT_THAT(calls, ElementsAre("last"));
}

}  // namespace
}  // namespace gobble
