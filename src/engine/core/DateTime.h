#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

namespace gobble {

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

    std::int64_t ticks = 0;

    /// These saturate at about 10,000 years, so that no configured value can overflow a date.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A moment of the years 1 to 9999, with the UTC offset of the clock that shows it.
/// Differences and comparisons go by the moment, so they hold across time zones and daylight saving.
class DateTime {
public:
    /// The earliest moment: midnight on 1 January of year 1.
    constexpr DateTime() = default;
    static constexpr DateTime Earliest() { return {}; }

    /// The engine's wall clock, in local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads both text forms below; a text without an offset is local time. A general text that another culture
    /// wrote is recognised by its shape, so stored dates survive a change of the device's region.
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture = Culture::Current());

    /// To the second and without the offset: "3/9/2025 2:05:07 PM", "09.03.2025 14:05:07".
    std::string ToGeneralText(const Culture& culture = Culture::Current()) const;
    /// The lossless form "O": "2025-03-09T14:05:07.1234567+01:00".
    std::string ToRoundTripText() const;

    DateTime ToLocal(const Culture& culture = Culture::Current()) const;
    DateTime ToUtc() const;

    /// What its clock shows, in ticks since the start of year 1.
    std::int64_t Ticks() const;
    TimeSpan UtcOffset() const;
    TimeSpan SinceUnixEpoch() const;
    /// Truncated toward zero.
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;

    /// These stop at the ends of the range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;

    constexpr TimeSpan operator-(DateTime other) const { return {_utcTicks - other._utcTicks}; }
    constexpr bool operator==(const DateTime& other) const { return _utcTicks == other._utcTicks; }
    constexpr std::weak_ordering operator<=>(const DateTime& other) const { return _utcTicks <=> other._utcTicks; }

private:
    DateTime(std::int64_t utcTicks, int offsetMinutes);

    std::int64_t _utcTicks = 0;
    int _offsetMinutes = 0;
};

}  // namespace gobble
