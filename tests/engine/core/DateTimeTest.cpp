/*
 * Checks `DateTime` mainly through its texts: what is written must read back as the same moment,
 * in differing cultures and time zones. Further cases cover input that must be refused, arithmetic
 * across a clock change and sums beyond the range. Most tests build their moments with `At`, which
 * throws if its text does not parse.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace gobble {
namespace {

DateTime At(std::string_view text) {
    return DateTime::Parse(text, Culture{}).value();
}

TEST(DateTime, RoundTripFormKeepsTicksAndOffset) {
    for (const char* text : {"2024-02-29T23:59:59.1234567-03:30", "0001-01-01T00:00:00.0000000+00:00",
                             "9999-12-31T23:59:59.9999999+00:00"}) {
        EXPECT_EQ(At(text).ToRoundTripText(), text);
    }
    // Equality is about the moment, not the spelling: 14:05 at an offset of one hour is 13:05 in
    // UTC.
    EXPECT_EQ(At("2025-03-09T14:05:07.5+01:00"), At("2025-03-09T13:05:07.5000000Z"));
    // The fraction is cut off, not rounded up.
    EXPECT_EQ(At("2001-09-09T01:46:40.9Z").UnixSeconds(), 1'000'000'000);
    // Ticks are 100 nanoseconds long and count from the start of year 1, here 719,162 days before
    // 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
}

TEST(DateTime, GeneralFormIsReadBackInAnyCulture) {
    const std::pair<const char*, const char*> forms[] = {
        {"en-US", "3/9/2025 12:05:07 PM"}, {"de-DE", "09.03.2025 12:05:07"}, {"fr-FR", "09/03/2025 12:05:07"},
        {"ja-JP", "2025/03/09 12:05:07"},  {"nl-NL", "09-03-2025 12:05:07"},
    };
    const DateTime moment = At("2025-03-09T12:05:07Z");
    for (const auto& [writer, text] : forms) {
        EXPECT_EQ(moment.ToGeneralText(Culture::Named(writer)), text);
        // Each form is read under each of the five cultures. The French 09/03/2025 must stay 9
        // March even for the American reader, who writes the month first.
        for (const auto& [reader, unused] : forms) {
            EXPECT_EQ(DateTime::Parse(text, Culture::Named(reader)), moment) << text << " read in " << reader;
        }
    }
    const Culture australian = Culture::Named("en-AU");
    EXPECT_EQ(DateTime::Parse(moment.ToGeneralText(australian), australian), moment);
}

TEST(DateTime, EarliestSurvivesStorageInEveryZone) {
    EXPECT_EQ(DateTime::Earliest().ToGeneralText(Culture{}), "1/1/0001 12:00:00 AM");
    // Eight hours behind UTC, the local time of the earliest moment would fall before year 1,
    // which has no date to write.
    for (const int offset : {-480, 0, 540}) {
        Culture culture = Culture::Named("ru-RU");
        culture.utcOffsetMinutes = offset;
        EXPECT_EQ(DateTime::Parse(DateTime::Earliest().ToGeneralText(culture), culture), DateTime::Earliest());
    }
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // Among these are a day and a month that do not exist, hour 13 with PM, year 0, hour 24, an
    // offset of 15 hours and trailing text.
    for (const char* text : {"", "soon", "2025-02-30T00:00:00Z", "13/13/2025 1:00:00 AM", "1/1/2025 13:00:00 PM",
                             "0000-01-01", "2025-01-01T24:00:00", "2025-01-01T00:00:00+15:00", "2025-01-01 x"}) {
        EXPECT_FALSE(DateTime::Parse(text, Culture{})) << text;
    }
}

TEST(DateTime, DifferencesHoldAcrossDaylightSaving) {
    // The environment must be set before `FromEnvironment` reads it. This rule moves the clocks
    // forward on the last Sunday in March, which is 30 March in 2025.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    tzset();
    const Culture culture = Culture::FromEnvironment();

    const DateTime before = DateTime::Parse("30.03.2025 01:30:00", culture).value();
    // An hour after 01:30 the clock shows 03:30, because 02:00 to 03:00 is skipped. The difference
    // must still be 3600 seconds, not the 7200 that the clock faces suggest.
    const DateTime after = (before + TimeSpan::FromHours(1)).ToLocal(culture);
    EXPECT_EQ(before.ToRoundTripText(), "2025-03-30T01:30:00.0000000+01:00");
    EXPECT_EQ(after.ToGeneralText(culture), "30.03.2025 03:30:00");
    EXPECT_EQ((DateTime::Parse("30.03.2025 03:30:00", culture).value() - before).TotalSeconds(), 3600.0);
}

TEST(DateTime, AbsurdSpansStopAtTheEndsOfTheRange) {
    const DateTime moment = At("2025-03-09T12:00:00+02:00");
    // So many minutes exceed any 64-bit count of ticks, so the sum has to stop at the last moment,
    // which is written with a zero offset despite the +02:00 of the start.
    EXPECT_EQ((moment + TimeSpan::FromMinutes(1e30)).ToRoundTripText(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(moment - TimeSpan::FromMinutes(1e30), DateTime::Earliest());
}

}  // namespace
}  // namespace gobble
