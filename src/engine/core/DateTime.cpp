/*
 * Converts between ticks counted from the start of year 1 and calendar fields, and reads and
 * writes dates as text. A DateTime holds UTC ticks and an offset; Ticks adds the two, and
 * ToReading splits the sum into the fields that both text forms print. Parse runs the other way:
 * DateReader fills a Reading, ToTicks validates it, and the offset, read or looked up, is
 * subtracted to reach UTC. The private constructor clamps its input, and the other steps rely on
 * that range.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/scene/Time.h"

namespace gobble {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::int64_t kTicksPerDay = 24 * TimeSpan::kTicksPerHour;
// Days from 1 January of year 1 to 1 January 1970 in the Gregorian calendar extended backwards, as
// std::chrono counts it.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * kTicksPerDay;
// The years 1 to 9999 have 3,652,059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t kLatestTicks = 3'652'059 * kTicksPerDay - 1;
constexpr int kFractionDigits = 7;
constexpr int kLargestOffsetMinutes = 14 * 60;

// NaN passes through clamp unchanged and has no meaningful rounding, so it becomes zero first.
// Clamping before rounding keeps infinities and huge values within 64 bits.
TimeSpan SaturatedSpan(double ticks) {
    if (std::isnan(ticks)) return {};
    const auto limit = static_cast<double>(kLatestTicks);
    return {std::llround(std::clamp(ticks, -limit, limit))};
}

// A culture's fixed offset wins over the system's zone. tm_gmtoff is in seconds east of UTC, so
// 3600 gives 60; a failed conversion gives 0.
int LocalOffsetMinutes(std::int64_t utcTicks, const Culture& culture) {
    if (culture.utcOffsetMinutes) return *culture.utcOffsetMinutes;
    const std::time_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

/// What a calendar and a clock show.
struct Reading {
    // With these defaults a text that has no time part reads as midnight.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  // ticks
};

// Needs ticks of zero or more, because division and remainder truncate toward zero and would split
// a negative count wrongly. The DateTime constructor guarantees this for Ticks().
Reading ToReading(std::int64_t ticks) {
    const std::chrono::sys_days days{std::chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch)};
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss time(TickDuration(ticks % kTicksPerDay));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .fraction = static_cast<int>(time.subseconds().count())};
}

// The first checks cover only the upper limits and the year; date.ok() then refuses month 0, day 0
// and days such as 30 February.
std::optional<std::int64_t> ToTicks(const Reading& reading) {
    if (reading.year < 1 || reading.month > 12 || reading.day > 31) return std::nullopt;
    if (reading.hour > 23 || reading.minute > 59 || reading.second > 59) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(reading.year) / reading.month / reading.day;
    if (!date.ok()) return std::nullopt;

    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return days * kTicksPerDay + reading.hour * TimeSpan::kTicksPerHour + reading.minute * TimeSpan::kTicksPerMinute +
           reading.second * TimeSpan::kTicksPerSecond + reading.fraction;
}

/// Walks a date text. After the first mismatch `IsComplete` stays false, so callers check once, at the end.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(Strings::Trim(text)) {}

    bool IsComplete() const { return _isValid && _rest.empty(); }

    // Four digits at the start mean that the year comes first, as in "2025-03-09". Otherwise the
    // year is last, and only slashes leave the order of day and month open: with dots or dashes
    // the day comes first.
    void ReadDate(Reading& reading, const Culture& culture) {
        const std::size_t length = _rest.size();
        const int first = Number(4);
        const bool isYearFirst = length - _rest.size() == 4;
        // The '/' is a mere placeholder for a text that ends here; the Skip calls below then fail
        // and mark it invalid.
        const char separator = _rest.empty() ? '/' : _rest.front();
        Require(Skip("/") || Skip(".") || Skip("-"));
        const int second = Number(2);
        // Both separators must be the same, so "3/9-2025" is refused.
        Require(Skip({&separator, 1}));
        const int third = Number(isYearFirst ? 2 : 4);

        if (isYearFirst) {
            reading = {.year = first, .month = second, .day = third};
        } else if (separator == '/' && IsMonthFirst(first, second, culture)) {
            reading = {.year = third, .month = first, .day = second};
        } else {
            reading = {.year = third, .month = second, .day = first};
        }
    }

    void ReadTime(Reading& reading) {
        // Without a time the reading is left as it is, and the remaining text goes to
        // ReadOffsetMinutes.
        if (!Skip(" ") && !Skip("T")) return;
        reading.hour = Number(2);
        Require(Skip(":"));
        reading.minute = Number(2);
        if (Skip(":")) reading.second = Number(2);
        if (Skip(".")) reading.fraction = Fraction();

        const bool isAfternoon = Skip(" PM");
        if (isAfternoon || Skip(" AM")) {
            Require(reading.hour <= 12);
            // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
            reading.hour = reading.hour % 12 + (isAfternoon ? 12 : 0);
        }
    }

    // No value means that the text names no offset, which is not an error; a malformed one shows
    // only in IsComplete. "-05:30" gives -330.
    std::optional<int> ReadOffsetMinutes() {
        if (Skip("Z")) return 0;
        const bool isWest = Skip("-");
        if (!isWest && !Skip("+")) return std::nullopt;
        const int hours = Number(2);
        Require(Skip(":"));
        const int minutes = Number(2);
        const int offset = hours * 60 + minutes;
        Require(minutes < 60 && offset <= kLargestOffsetMinutes);
        return isWest ? -offset : offset;
    }

private:
    /// Of the forms with slashes, only those on a twelve-hour clock put the month first.
    bool IsMonthFirst(int first, int second, const Culture& culture) const {
        // A number above 12 must be the day: "3/25/2025" is month first and "25/3/2025" is not. If
        // both are above 12, ToTicks refuses the month.
        if (first > 12 || second > 12) return second > 12;
        const bool hasTwelveHourClock = _rest.ends_with("M");
        // A text without a time, or on the culture's own kind of clock, is taken to be in the
        // culture's own form. Otherwise the clock decides: under en-US, "3/9/2025 14:05:07" is 3
        // September, but "3/9/2025 2:05:07 PM" is 9 March.
        const bool isOwnForm = _rest.empty() || hasTwelveHourClock == culture.usesTwelveHourClock;
        if (isOwnForm && culture.dateSeparator == '/') return culture.dateOrder == DateOrder::MonthDayYear;
        return hasTwelveHourClock;
    }

    void Require(bool condition) { _isValid = _isValid && condition; }

    // Consumes nothing on a mismatch, so callers can try alternatives one after another.
    bool Skip(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    // Stops at the limit or the first other character. The callers ask for at most seven digits,
    // which an int can hold; no digit at all makes the text invalid.
    int Number(int maxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; ++digits) {
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        Require(digits > 0);
        return value;
    }

    // Scales the digits to ticks: "5" is multiplied by ten six times and gives 5,000,000, half a
    // second. An eighth digit stays unread, so the text is not complete.
    int Fraction() {
        const std::size_t length = _rest.size();
        int ticks = Number(kFractionDigits);
        for (std::size_t digits = length - _rest.size(); digits < kFractionDigits; ++digits) ticks *= 10;
        return ticks;
    }

    // The unread part of the caller's text, which must outlive the reader.
    std::string_view _rest;
    bool _isValid = true;
};

// The year always has at least four digits, by which DateReader recognises a date that begins with
// it.
std::string DateText(const Reading& reading, const Culture& culture) {
    const int width = culture.padsDayAndMonth ? 2 : 1;
    const std::string year = fmt::format("{:04}", reading.year);
    const std::string month = fmt::format("{:0{}}", reading.month, width);
    const std::string day = fmt::format("{:0{}}", reading.day, width);
    const char separator = culture.dateSeparator;
    if (culture.dateOrder == DateOrder::MonthDayYear) return month + separator + day + separator + year;
    if (culture.dateOrder == DateOrder::DayMonthYear) return day + separator + month + separator + year;
    return year + separator + month + separator + day;
}

std::string TimeText(const Reading& reading, const Culture& culture) {
    if (!culture.usesTwelveHourClock)
        return fmt::format("{:02}:{:02}:{:02}", reading.hour, reading.minute, reading.second);
    // Hours 0 and 12 both show as 12, and ReadTime undoes this with the help of AM or PM.
    const int hour = reading.hour % 12 == 0 ? 12 : reading.hour % 12;
    return fmt::format("{}:{:02}:{:02} {}", hour, reading.minute, reading.second, reading.hour < 12 ? "AM" : "PM");
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SaturatedSpan(seconds * kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SaturatedSpan(minutes * kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SaturatedSpan(hours * kTicksPerHour);
}

// Both the moment and what its clock shows are kept inside the range, so every value can be written and read back.
DateTime::DateTime(std::int64_t utcTicks, int offsetMinutes)
    : _utcTicks(std::clamp<std::int64_t>(utcTicks, 0, kLatestTicks)), _offsetMinutes(offsetMinutes) {
    // An offset can push the shown time out of range: tick 0 at -60 minutes would fall before year
    // 1, so it is shown in UTC.
    if (Ticks() < 0 || Ticks() > kLatestTicks) _offsetMinutes = 0;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return {kUnixEpochTicks + std::chrono::floor<TickDuration>(Time::WallNow().time_since_epoch()).count(), 0};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Limits the seconds before they are multiplied, so that the product cannot overflow; the
    // constructor then clamps the sum.
    constexpr std::int64_t kLimit = kLatestTicks / TimeSpan::kTicksPerSecond;
    return {kUnixEpochTicks + std::clamp(seconds, -kLimit, kLimit) * TimeSpan::kTicksPerSecond, 0};
}

// The three reads must run in this order, as each continues where the last one stopped. Unread
// text or an impossible date gives no value.
std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    DateReader reader(text);
    Reading reading;
    reader.ReadDate(reading, culture);
    reader.ReadTime(reading);
    std::optional<int> offset = reader.ReadOffsetMinutes();
    const std::optional<std::int64_t> ticks = reader.IsComplete() ? ToTicks(reading) : std::nullopt;
    if (!ticks) return std::nullopt;

    if (!offset) {
        // Keeps the earliest moment intact when it is read back from a general text. At an offset
        // of -300 it would otherwise become 05:00 UTC.
        if (*ticks == 0) return Earliest();
        // The offset depends on the moment, which depends on the offset; a second round settles it.
        const int guess = LocalOffsetMinutes(*ticks, culture);
        // The first round treats the local time as if it were UTC. For 14:05 and a guess of +60,
        // this one asks for the offset at 13:05 UTC.
        offset = LocalOffsetMinutes(*ticks - guess * TimeSpan::kTicksPerMinute, culture);
    }
    return DateTime(*ticks - *offset * TimeSpan::kTicksPerMinute, *offset);
}

std::string DateTime::ToGeneralText(const Culture& culture) const {
    const Reading reading = ToReading(Ticks());
    return DateText(reading, culture) + " " + TimeText(reading, culture);
}

std::string DateTime::ToRoundTripText() const {
    const Reading reading = ToReading(Ticks());
    // The sign is printed separately, so -330 becomes "-05:30" and not a negative hour with a
    // negative minute.
    const int offset = std::abs(_offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", reading.year, reading.month,
                       reading.day, reading.hour, reading.minute, reading.second, reading.fraction,
                       _offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

// The moment stays the same; only the offset it is shown with changes.
DateTime DateTime::ToLocal(const Culture& culture) const {
    return {_utcTicks, LocalOffsetMinutes(_utcTicks, culture)};
}

DateTime DateTime::ToUtc() const {
    return {_utcTicks, 0};
}

std::int64_t DateTime::Ticks() const {
    return _utcTicks + UtcOffset().ticks;
}

TimeSpan DateTime::UtcOffset() const {
    return {_offsetMinutes * TimeSpan::kTicksPerMinute};
}

TimeSpan DateTime::SinceUnixEpoch() const {
    return {_utcTicks - kUnixEpochTicks};
}

std::int64_t DateTime::UnixSeconds() const {
    return SinceUnixEpoch().ticks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::UnixMilliseconds() const {
    return SinceUnixEpoch().ticks / TimeSpan::kTicksPerMillisecond;
}

// Clamping the span first keeps the sum within 64 bits, and the constructor then clamps the
// result. The offset is carried over, not looked up again for the new moment.
DateTime DateTime::operator+(TimeSpan span) const {
    return {_utcTicks + std::clamp(span.ticks, -kLatestTicks, kLatestTicks), _offsetMinutes};
}

DateTime DateTime::operator-(TimeSpan span) const {
    return {_utcTicks - std::clamp(span.ticks, -kLatestTicks, kLatestTicks), _offsetMinutes};
}

}  // namespace gobble
