#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gobble {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

/// How the player's region writes numbers and dates. A default-constructed culture is en-US on UTC.
struct Culture {
    std::string language = "en";  // ISO 639, lower case
    std::string region = "US";    // ISO 3166, upper case; may be empty
    char decimalSeparator = '.';
    char groupSeparator = ',';
    DateOrder dateOrder = DateOrder::MonthDayYear;
    char dateSeparator = '/';
    bool padsDayAndMonth = false;
    bool usesTwelveHourClock = true;
    std::optional<int> utcOffsetMinutes = 0;  // none: follow the system's time zone

    /// Takes "de-DE", "de_DE.UTF-8" or "de"; a name that is none of these forms gives en-US. The result is on UTC.
    static Culture Named(std::string_view name);
    /// The culture of LC_ALL or LANG, in the system's time zone.
    static Culture FromEnvironment();

    /// The environment's culture in the game; en-US on UTC when the engine is simulated, so that runs repeat anywhere.
    static const Culture& Current();
    /// Not synchronised with readers: call it while no other thread formats.
    static void SetCurrent(Culture culture);
};

}  // namespace gobble
