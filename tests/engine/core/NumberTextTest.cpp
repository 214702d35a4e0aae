/*
 * Checks how numbers become text and text becomes numbers. General, Fixed and UpTo write;
 * ParseInt, ParseLong and ParseFloat read, and give an empty result for text they refuse. A call
 * either names its culture or falls back on the current one, which is shared state that one test
 * replaces through Culture::SetCurrent.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/NumberText.h"

namespace gobble {
namespace {

const Culture kEnglish;

TEST(NumberText, GeneralFormSwitchesToAnExponentAfterRounding) {
    // A float is rounded to seven digits before the form is chosen, so 9999999 stays plain while
    // 12345678 becomes 1.234568E+07. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {9999999.0f, "9999999"},
        {-12345678.0f, "-1.234568E+07"},
        {1e7f, "1E+07"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::General(value, kEnglish), text);
    EXPECT_EQ(NumberText::General(1.0 / 3.0, kEnglish), "0.333333333333333");
}

TEST(NumberText, FixedFormRoundsDecimalHalvesAwayFromZero) {
    // 2.675 is stored slightly below its decimal value, so rounding the binary number would give
    // 2.67. The half has to be judged on the decimal digits. A negative value that rounds to zero
    // drops its minus sign.
    const std::tuple<double, int, const char*> cases[] = {
        {2.5, 0, "3"},      {-2.5, 0, "-3"},     {0.5, 0, "1"},        {0.4, 0, "0"},   {2.675, 2, "2.68"},
        {0.005, 2, "0.01"}, {9.999, 2, "10.00"}, {-0.0004, 2, "0.00"}, {0.0, 1, "0.0"}, {1e16, 0, "10000000000000000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(NumberText::Fixed(value, decimals, kEnglish), text);
    // Widened to a double this float is about 1.004999995, which would round to 1.00. Taken at a
    // float's seven digits it is 1.005, hence 1.01.
    EXPECT_EQ(NumberText::Fixed(1.005f, 2, kEnglish), "1.01");
    EXPECT_EQ(NumberText::UpTo(1.2504, 3, kEnglish), "1.25");
    EXPECT_EQ(NumberText::UpTo(100.0, 3, kEnglish), "100");
}

TEST(NumberText, FollowsTheCurrentCulture) {
    Culture::SetCurrent(Culture::Named("de_DE.UTF-8"));
    EXPECT_EQ(NumberText::General(1.5f), "1,5");
    EXPECT_EQ(NumberText::Fixed(1234.5, 2), "1234,50");
    EXPECT_EQ(NumberText::ParseFloat("1.234,5"), 1234.5f);
    EXPECT_EQ(NumberText::General(1.5f, Culture::Named("de-CH")), "1.5");
    EXPECT_EQ(NumberText::General(1.5f, Culture::Named("C.UTF-8")), "1.5");
}

TEST(NumberText, ParsesWholeNumbersWithinRange) {
    EXPECT_EQ(NumberText::ParseInt(" +007\n"), 7);
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(NumberText::ParseLong("2147483648"), 2147483648);
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"}) {
        EXPECT_EQ(NumberText::ParseInt(text), std::nullopt) << text;
    }
}

TEST(NumberText, EachSyntaxAcceptsOnlyItsOwnForms) {
    constexpr std::nullopt_t no = std::nullopt;
    // "1e-60" is too small for a float and becomes zero, whereas "1e60" is too large and is
    // refused.
    const struct {
        const char* text;
        std::optional<float> digitsOnly, withSign, scientific;
    } cases[] = {
        {".25", 0.25f, 0.25f, 0.25f}, {"5.", 5.0f, 5.0f, 5.0f}, {" -1.5 ", no, -1.5f, -1.5f},
        {"1.5-", no, -1.5f, no},      {"1E-05", no, no, 1e-5f}, {"1,000", no, no, 1e3f},
        {"1e-60", no, no, 0.0f},      {"1e60", no, no, no},     {"-1-", no, no, no},
        {"1.2.3", no, no, no},        {".", no, no, no},        {"", no, no, no},
        {"1e", no, no, no},           {"inf", no, no, no},
    };
    for (const auto& [text, digitsOnly, withSign, scientific] : cases) {
        EXPECT_EQ(NumberText::ParseFloat(text, NumberSyntax::DigitsOnly(), kEnglish), digitsOnly) << text;
        EXPECT_EQ(NumberText::ParseFloat(text, NumberSyntax::Signed(), kEnglish), withSign) << text;
        EXPECT_EQ(NumberText::ParseFloat(text, NumberSyntax::Scientific(), kEnglish), scientific) << text;
    }
}

}  // namespace
}  // namespace gobble
