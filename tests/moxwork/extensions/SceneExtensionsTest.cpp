/*
 * Runs the scene extensions on a small loaded scene: searches up and down the hierarchy, copying a
 * component, setting one axis and reading a member by its path. The fixture registers Lamp and
 * loads the tree before each test, because the scene text names that type. The three lamps differ
 * in watts, so a number tells which one was found.
 */
#include "engine/scene/ComponentTypes.h"
#include "moxwork/extensions/ComponentExtension.h"
#include "moxwork/extensions/StringExtension.h"
#include "moxwork/extensions/TransformExtension.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lamp : public Component {
public:
    int watts = 0;
    Ref<Lamp> next;

    std::string Label() const { return _label; }

private:
    std::string _label;

    // The loader fills the fields listed here; _label is written as label in the scene text.
    SCENE_FIELDS(Lamp, watts, next, _label)
};

class SceneExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentTypes::Register<Lamp>();
        LoadScene(R"(
Room:
  tag: Indoors
  position: [10, 0]
  Lamp: {watts: 60, label: ceiling, next: Desk}
  children:
    Cupboard: {active: false, Lamp: {watts: 5}, children: {Shelf: {}}}
    Desk: {position: [1, 2], Lamp: {watts: 40, label: reading}}
)");
    }
};

TEST_F(SceneExtensionsTest, SearchesTellSelfFromRelativesAndActiveFromInactive) {
    using Find = SceneObjectExtension;
    EXPECT_FALSE(Find::IsChildOfTag(Object("Room"), "Indoors"));
    EXPECT_TRUE(Find::IsChildOfTag(Object("Shelf"), "Indoors"));
    EXPECT_FALSE(Find::IsChildOfComponent<Lamp>(Object("Room")));
    // Cupboard is inactive, so the search from Shelf passes its 5 watts and reaches Room; with
    // true it stops at Cupboard.
    EXPECT_EQ(Find::GetComponentInParentExtended<Lamp>(Object("Shelf"))->watts, 60);
    EXPECT_EQ(Find::GetComponentInParentExtended<Lamp>(Object("Shelf"), true)->watts, 5);
    // Room's own 60 watts don't count and the 5 are inactive, which leaves Desk. With true both
    // lower lamps count.
    EXPECT_EQ(Find::GetOnlyComponentInChildren<Lamp>(Object("Room"))->watts, 40);
    EXPECT_EQ(Find::GetOnlyComponentsInChildren<Lamp>(Object("Room"), true).size(), 2u);
    EXPECT_FALSE(Find::GetOnlyComponentInChildren<Lamp>(Object("Desk")));
}

TEST_F(SceneExtensionsTest, CopyToReusesOrAddsAReceiver) {
    const Ref<Lamp> source = Get<Lamp>("Room");
    const Ref<Lamp> existing = Get<Lamp>("Desk");
    EXPECT_EQ(ComponentExtension::CopyTo(*source, Object("Desk")), existing);
    EXPECT_EQ(existing->Label(), "ceiling");

    // Add makes a second Lamp beside the existing one, and the final true gives up the source:
    // after one frame its Ref tests false.
    const Ref<Lamp> added =
        ComponentExtension::CopyTo(*source, Object("Desk"), ComponentExtension::CopyMode::Add, true);
    RunFrames(1);
    EXPECT_THAT(Object("Desk").GetComponents<Lamp>(), ElementsAre(existing, added));
    EXPECT_EQ(added->watts, 60);
    EXPECT_FALSE(source);
}

TEST_F(SceneExtensionsTest, SettingOneAxisLeavesTheOthers) {
    Transform& desk = Object("Desk").GetTransform();
    // SetX takes a world value: Room stands at x 10, so 15 becomes the local 5.
    TransformExtension::SetX(desk, 15);
    TransformExtension::SetLocalZ(desk, 3);
    EXPECT_EQ(desk.LocalPosition(), Vec3(5, 2, 3));
}

TEST_F(SceneExtensionsTest, EvalAsPropertyFollowsMembersAndNeverFails) {
    MoxType::Register<Lamp>("House.Lamp").Property<Lamp>("Label", &Lamp::Label).Static("Volts", [] { return 230; });
    const Component& lamp = Get<Lamp>("Room");
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("next.watts", lamp), 40);
    EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("next.Label", lamp), "reading");
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("House.Lamp.Volts"), 230);
    // These fail for different reasons, such as the null next of Desk or an int asked for as a
    // string, and give an empty string.
    for (const char* path : {"next.next.watts", "watts", "_label", "Label.size", ""}) {
        EXPECT_EQ(StringExtension::EvalAsProperty<std::string>(path, lamp), "") << path;
    }

    // With true the failure is logged as well. The log must hold this one error, so the failures
    // above stayed quiet.
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("House.Oven.Volts", nullptr, true), 0);
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("StringExtension</color> ► EvalAsProperty error (Type House.Oven could not be "
                                      "found in any of the domain assemblies)\n")));
}

}  // namespace
}  // namespace gobble::mox
