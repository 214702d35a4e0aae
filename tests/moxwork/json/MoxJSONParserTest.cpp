/*
 * Pins down what the parser accepts, what it refuses and how Export lays out a tree. Texts go
 * through Parse and come back through ToString, so the expected strings show what was kept,
 * dropped or turned into a number. Mismatched or missing closers are tolerated, while broken
 * escapes, open quotes, surplus closers and deep nesting throw MoxJSONError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "moxwork/json/MoxJSON.h"

namespace gobble::mox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST(MoxJSONParser, FollowsTheLenientGrammar) {
    // Quoted digits become an int when writing it gives the same text, so 5 does, but 007 and
    // 2147483648 stay texts. Empty values and bare words such as true are dropped. An unclosed
    // text returns the innermost open container without its unfinished last value. A lone high
    // surrogate becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":"5","b":"x","d":-7})", R"({ "a": 5, "b": "x", "d": -7 })"},
        {R"(["007", "+1", "2147483648", "-0"])", R"([ "007", "+1", "2147483648", "-0" ])"},
        {R"({"a": "", "b": true, "c": null, "d": false})", "{  }"},
        {"[12.5, -1e-5, 2.5E+3, 3e, 4., +6]", R"([ "12.5", "-1e-5", "2.5E+3", 3, 4, 6 ])"},
        {R"({"a": 1])", R"({ "a": 1 })"},
        {R"(["key": 1])", "[ 1 ]"},
        {R"({" a ": 1, " b ": [], " c ": 2})", R"({ " a ": 1, "b": [  ], "c": 2 })"},
        {R"({"a": [1, 2)", "[ 1 ]"},
        {"[\"a\r\nb\", \\\" 1]", R"([ "ab", 1 ])"},
        {R"(["{[:,]}", "\/\q\"\\\t\n\b\f\r"])", R"([ "{[:,]}", "/q\"\\\t\n\b\f\r" ])"},
        {R"(["\u00e9\ud83d\ude00", "\ud83d\u0041"])", "[ \"é😀\", \"\uFFFDA\" ]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(MoxJSON::Parse(text)->ToString(), expected) << text;
    // Without a container there is no root to return, so the result is null and not an error.
    EXPECT_EQ(MoxJSON::Parse(""), nullptr);
    EXPECT_EQ(MoxJSON::Parse("\"text\", 5"), nullptr);
}

TEST(MoxJSONParser, RefusesBrokenTexts) {
    const std::pair<std::string, const char*> cases[] = {
        {"{}}", "MoxJSON Parse: To many closing brackets."},
        {R"({"a": "b})", "MoxJSON Parse: Quotation marks seems to be missed up."},
        {R"(["a\)", "escape"},
        {R"(["\u12)", "four hexadecimal"},
        {R"(["\u12g4"])", "four hexadecimal"},
        {std::string(513, '['), "too deep"},
        {Repeat("{}", 513), "too deep"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { MoxJSON::Parse(broken.first); }, ThrowsMessage<MoxJSONError>(HasSubstr(broken.second)));
    }
    EXPECT_NO_THROW(MoxJSON::Parse(std::string(512, '[') + std::string(512, ']')));
    // Once the root is closed, each container goes into the one closed before it, which is what Parse returns.
    EXPECT_EQ(MoxJSON::Parse("[1][2]")->ToString(), "[ 2 ]");
    EXPECT_NO_THROW(MoxJSON::Parse(Repeat("[]", 512)));
}

TEST(MoxJSONParser, ExportIndentsByThreeAndKeepsTheBlankAfterCommas) {
    EXPECT_EQ(MoxJSON::Parse(R"({"a": 1, "b": [1, 2]})")->Export(""),
              "{\n   \"a\": 1, \n   \"b\": [\n      1, \n      2\n   ]\n}");
    // The given indent goes before the closing bracket but not before the opening one.
    EXPECT_EQ(MoxJSON::Parse("{}")->Export("  "), "{\n  }");
}

}  // namespace
}  // namespace gobble::mox
