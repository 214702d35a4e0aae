/*
 * Turns a locale name into number and date conventions through a table, and decides which culture
 * is current. Named tries the language with its region, then the language alone, and otherwise
 * keeps the en-US formats. Current prefers what SetCurrent stored over both the simulated and the
 * environment's culture.
 */
#include "engine/core/Culture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

/// The conventions shared by a blank-separated list of cultures and languages.
struct Conventions {
    std::string_view names;
    char decimalSeparator;
    char groupSeparator;
    DateOrder dateOrder;
    char dateSeparator;
    // These defaults are the opposite of Culture's own, so a row that leaves them out means a
    // 24-hour clock and padded days.
    bool usesTwelveHourClock = false;
    bool padsDayAndMonth = true;
};

// A bare language also serves regions that have no entry: "fr-BE" takes the "fr" row, while
// "fr-CA" has its own.
constexpr Conventions kConventions[] = {
    {"en en-US en-PH", '.', ',', DateOrder::MonthDayYear, '/', true, false},
    {"en-GB en-IE he th", '.', ',', DateOrder::DayMonthYear, '/'},
    {"en-AU en-NZ en-SG es-MX es-US ar", '.', ',', DateOrder::DayMonthYear, '/', true},
    {"en-IN hi", '.', ',', DateOrder::DayMonthYear, '-'},
    {"en-CA ko", '.', ',', DateOrder::YearMonthDay, '-', true},
    {"ja zh", '.', ',', DateOrder::YearMonthDay, '/'},
    {"de da fo hr is ro sl sr tr", ',', '.', DateOrder::DayMonthYear, '.'},
    {"de-CH", '.', '\'', DateOrder::DayMonthYear, '.'},
    {"be bg cs et fi lv nb nn no pl ru sk uk", ',', ' ', DateOrder::DayMonthYear, '.'},
    {"ca el es id it pt vi", ',', '.', DateOrder::DayMonthYear, '/'},
    {"fr pt-PT", ',', ' ', DateOrder::DayMonthYear, '/'},
    {"nl", ',', '.', DateOrder::DayMonthYear, '-'},
    {"af eu fr-CA hu lt sv", ',', ' ', DateOrder::YearMonthDay, '-'},
};

const Conventions* FindConventions(const std::string& name) {
    for (const Conventions& conventions : kConventions) {
        const std::vector<std::string> names = Strings::Split(conventions.names, ' ');
        if (std::ranges::find(names, name) != names.end()) return &conventions;
    }
    return nullptr;
}

// Refuses names such as "C" and "POSIX", which therefore give the default culture.
bool IsLanguageCode(std::string_view code) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    return (code.size() == 2 || code.size() == 3) && std::ranges::all_of(code, isLetter);
}

// Empty until SetCurrent is called.
std::optional<Culture>& Chosen() {
    static std::optional<Culture> chosen;
    return chosen;
}

}  // namespace

// For example, "de_CH.UTF-8" is cut to "de_CH", split into "de" and "CH", and found as "de-CH".
Culture Culture::Named(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t split = name.find_first_of("-_");
    const std::string language = Strings::ToLower(name.substr(0, split));
    if (!IsLanguageCode(language)) return {};

    Culture culture;
    culture.language = language;
    // The test is needed because npos + 1 wraps to 0, which would make the language its own
    // region.
    culture.region = split == std::string_view::npos ? "" : Strings::ToUpper(name.substr(split + 1));

    // Without a region this looks up "de-", which matches no row, and the next line finds "de".
    const Conventions* conventions = FindConventions(culture.language + "-" + culture.region);
    if (!conventions) conventions = FindConventions(culture.language);
    if (!conventions) return culture;

    culture.decimalSeparator = conventions->decimalSeparator;
    culture.groupSeparator = conventions->groupSeparator;
    culture.dateOrder = conventions->dateOrder;
    culture.dateSeparator = conventions->dateSeparator;
    culture.usesTwelveHourClock = conventions->usesTwelveHourClock;
    culture.padsDayAndMonth = conventions->padsDayAndMonth;
    return culture;
}

Culture Culture::FromEnvironment() {
    Culture culture;
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* name = std::getenv(variable);
        if (!name || *name == '\0') continue;
        culture = Named(name);
        break;
    }
    // Named leaves the offset at 0, which would mean UTC.
    culture.utcOffsetMinutes = std::nullopt;
    return culture;
}

// Both statics are made on the first call, so later changes to the environment variables have no
// effect.
const Culture& Culture::Current() {
    static const Culture simulated;
    static const Culture environment = FromEnvironment();
    if (Chosen()) return *Chosen();
    return Engine::IsSimulated() ? simulated : environment;
}

void Culture::SetCurrent(Culture culture) {
    Chosen() = std::move(culture);
}

}  // namespace gobble
