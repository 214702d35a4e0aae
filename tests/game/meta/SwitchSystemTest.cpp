/*
 * Drives a small set of tabs built from text and checks which button modes, visible pages and
 * switch announcements result. SetUp loads the scene and records each announced name; the tests
 * then act through the system by name or through a button, and compare that list and the text from
 * Looks.
 */
#include "app/Application.h"
#include "game/meta/tabs/SwitchSystem.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

/// Three tabs of pages that only show and hide; the last tab's button is locked.
class SwitchSystemTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    void SetUp() override {
        EngineTest::SetUp();
        std::string yaml = "Tabs:\n  SwitchSystem: {}\n  children:\n";
        for (const std::string_view name : {"A", "B", "C"}) {
            // {0} is the tab's name and {1} is filled for C alone, whose button thus starts out
            // with the mode Lock; doubled braces come out as single ones. The leading spaces nest
            // these lines under the children of the header above.
            yaml += fmt::format(
                "    {0}:\n"
                "      SwitchComposit: {{Name: {0}}}\n"
                "      children:\n"
                "        Button:\n"
                "          SwitchButton: {{EnabledContent: On, DisabledContent: Off, LockContent: Locked{1}}}\n"
                "          children: {{On: {{}}, Off: {{}}, Locked: {{}}}}\n"
                "        Page: {{InkSystem: {{}}}}\n",
                name, name == "C" ? ", SwitchButtonMode: Lock" : "");
        }
        LoadScene(yaml);
        tabs = &Get<SwitchSystem>("Tabs");
        // Subscribed before Initialize, so a switch announced during it would be recorded too and
        // break the exact lists expected below.
        tabs->EventSwitched.Subscribe([this](const std::string& name) { switched.push_back(name); });
        tabs->Initialize();
    }

    static SwitchButton& Button(std::string_view tab) { return Get<SwitchButton>(fmt::format("{}/Button", tab)); }
    static bool IsPageShown(std::string_view tab) {
        // Hidden pages are inactive, and a search without IncludeInactive would miss them.
        return Scenes::FindObject(fmt::format("{}/Page", tab), Search::IncludeInactive)->IsActiveInHierarchy();
    }
    /// The modes of the three buttons, and which pages show.
    static std::string Looks() {
        // After a switch to B this gives "Off- On+ Lock- ", with a space after the last tab as
        // well.
        std::string looks;
        for (const std::string_view tab : {"A", "B", "C"}) {
            looks += fmt::format("{}{} ", EnumName(Button(tab).GetSwitchButtonMode()), IsPageShown(tab) ? "+" : "-");
        }
        return looks;
    }

    SwitchSystem* tabs = nullptr;
    std::vector<std::string> switched;
};

TEST_F(SwitchSystemTest, ATapSwitchesOnlyFromAnotherTab) {
    tabs->ActivateCompositByName("A");
    Button("A").OnButtonClick();  // already on
    EXPECT_EQ(switched, std::vector<std::string>{"A"});
    Button("B").OnButtonClick();
    EXPECT_EQ(switched, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Looks(), "Off- On+ Lock- ");
}

TEST_F(SwitchSystemTest, ALockedTabAndAnUnknownNameOpenNothing) {
    tabs->ActivateCompositByName("C");
    EXPECT_EQ(Looks(), "Off- Off- Lock- ");
    // Goes past the click and the system, straight to the button: the lock holds there too.
    Button("C").TurnOn();
    EXPECT_EQ(Button("C").GetSwitchButtonMode(), SwitchButtonModeId::Lock);
    tabs->ActivateCompositByName("Nowhere");
    EXPECT_EQ(Looks(), "Off- Off- Lock- ");
    EXPECT_TRUE(switched.empty());
}

}  // namespace
}  // namespace gobble::game
