/*
 * Checks the text helpers on input where bytes and characters differ or where pieces are empty.
 * The Utf8 tests go from bytes to code points and back, and the Strings tests cover case,
 * splitting, replacing and Base64.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace gobble {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndCutsBetweenCodePoints) {
    const std::string text = "aС⏰🤔";
    EXPECT_EQ(Utf8::Decode(text), U"aС⏰🤔");
    EXPECT_EQ(Utf8::Encode(U"aС⏰🤔"), text);
    // The length counts code points: three of them take 1 + 2 + 3 = 6 bytes here.
    EXPECT_EQ(Utf8::Prefix(text, 3), "aС⏰");
    EXPECT_EQ(Utf8::Prefix(text, 9), text);
}

TEST(Utf8, ReplacesMalformedBytesAndCarriesOn) {
    EXPECT_EQ(Utf8::Decode("\xE2z"), U"\uFFFDz");                    // cut short
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
}

TEST(Strings, ChangesCaseBeyondAscii) {
    EXPECT_EQ(Strings::ToUpper("é-привет-1"), "É-ПРИВЕТ-1");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Ünï", "üNÏ"));
}

TEST(Strings, SplitsAndReplacesAtTheEdges) {
    EXPECT_EQ(Strings::Split("", '|'), std::vector<std::string>{""});
    EXPECT_EQ(Strings::Split("a||", '|'), (std::vector<std::string>{"a", "", ""}));
    // The replacement contains the text searched for, so the search must go on behind what was
    // inserted or it would never end.
    EXPECT_EQ(Strings::ReplaceAll("{1}{1}x", "{1}", "<{1}>"), "<{1}><{1}>x");
}

TEST(Strings, Base64RoundTripsAndRefusesDamage) {
    // The last case needs an explicit length because its first byte is zero.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xFF\xFE", 3), "AP/+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Strings::ToBase64(bytes), text);
        EXPECT_EQ(Strings::FromBase64(text + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"}) EXPECT_FALSE(Strings::FromBase64(text)) << text;
}

}  // namespace
}  // namespace gobble
