/*
 * Logs through Jot and reads the results back from the engine log, first for the markup round a
 * message and then for what each verbosity lets through. Jot's settings are static, so a change
 * applies to the calls after it. TakeLog also removes what it returns, so each read starts afresh.
 */
#include "moxwork/utils/Jot.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using testing::ElementsAre;
using JotTest = EngineTest;

TEST_F(JotTest, DressesLinesInTheirTags) {
    const std::string star = "<b><color=#f4c560><size=14>★ </size></color></b>";
    Jot::editorVerbosity = Verbosity::Verbose;
    // A colour may come without its hash: "ff0000" ends up as "#ff0000", while "#00ff00" below
    // stays as it is.
    Jot::Log("hello", "S", nullptr, "ff0000");
    Jot::Important::High("x");
    Jot::Important::Log(42, std::string("S"), nullptr, "#00ff00");
    // The braces survive, so the message is not read as a format string. The line comes out in
    // grey, not in the red passed here.
    Jot::Editor::Verbose("{v}", nullptr, nullptr, "ff0000");
    Jot::Editor::Warning("w");
    Jot::stripHtmlTags = true;
    // A lone "<" is no tag and survives the stripping.
    Jot::Log("a < b", "S");
    EXPECT_THAT(TakeLog(LogType::Log), ElementsAre("<color=#ff0000><color=#6b854a>S</color> ► hello</color>",
                                                   star + "<size=14><b>x</b></size>",
                                                   star + "<b><color=#00ff00><color=#785814>S</color> ► 42</color></b>",
                                                   "<color=#666666>[Editor] {v}</color>", "S ► a < b"));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("[Editor] w"));
}

TEST_F(JotTest, FiltersByVerbosity) {
    const auto passing = [this] {
        Jot::Verbose("v");
        Jot::Log("l");
        Jot::LogForce("f");
        Jot::Warning("w");
        Jot::Error("e");
        // The message is logged when the condition is true, and a false one stays silent.
        Jot::Assert(true, "a");
        Jot::Assert(false, "never");
        std::string letters;
        // Letters are grouped by sink and not by call, which is why "f" comes before "w" in the
        // expected texts.
        for (LogType sink : {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert}) {
            for (const std::string& line : TakeLog(sink)) letters += line;
        }
        return letters;
    };
    Jot::stripHtmlTags = true;
    EXPECT_EQ(passing(), "lfwea");
    const std::pair<Verbosity, const char*> cases[] = {{Verbosity::None, "fa"},
                                                       {Verbosity::Verbose, "vlfwea"},
                                                       {Verbosity::ErrorsAndWarnings, "fwea"},
                                                       {Verbosity::Errors, "fea"}};
    for (const auto& [level, expected] : cases) {
        Jot::verbosity = level;
        EXPECT_EQ(passing(), expected);
    }
    // The level is still Errors here, which let "fea" through, so the switch silences forced lines
    // and asserts too.
    Jot::enabled = false;
    EXPECT_EQ(passing(), "");
}

}  // namespace
}  // namespace gobble::mox
