/*
 * Chooses a supported language from the device's setting, spreads the configuration's records over
 * a table from key to language to text, and answers lookups from that table. The table and the
 * language are static, so `Setup` has to run before a lookup can find anything. A language set by
 * `OverrideLanguage` lasts until `Setup` runs again.
 */
#include "velora/lumarel/LumarelLocalization.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "sdk/JavaClasses.h"

namespace gobble::velora {
namespace {

using enum LumarelLanguages;

// `PickLanguage` casts between the two enums. A language inserted ahead of `Unknown` on one side
// alone stops the build here, but two swapped ones would not.
static_assert(static_cast<int>(Unknown) == static_cast<int>(SystemLanguage::Unknown));

/// A language and the field that holds its text.
struct SupportedLanguage {
    LumarelLanguages language;
    std::string LocalizationData::*text;
};

// The three kinds of Chinese share the one `zh` text.
constexpr SupportedLanguage supportedLanguages[] = {
    {Arabic, &LocalizationData::ar},
    {German, &LocalizationData::de},
    {English, &LocalizationData::en},
    {French, &LocalizationData::fr},
    {Italian, &LocalizationData::it},
    {Japanese, &LocalizationData::jp},
    {Korean, &LocalizationData::ko},
    {Portuguese, &LocalizationData::pt},
    {Russian, &LocalizationData::ru},
    {Spanish, &LocalizationData::sp},
    {Turkish, &LocalizationData::tr},
    {Chinese, &LocalizationData::zh},
    {ChineseTraditional, &LocalizationData::zh},
    {ChineseSimplified, &LocalizationData::zh},
    {Hindi, &LocalizationData::hi},
};

LumarelLanguages PickLanguage() {
    const auto language = static_cast<LumarelLanguages>(Device::Language());
    // Hindi lies beyond the engine's numbers, so the platform's code has to reveal it. Any other
    // code, or the empty one after a failure, means English.
    if (language == Unknown) return LumarelLocalization::GetNativeSystemLanguage() == "hi" ? Hindi : English;
    if (std::ranges::count(supportedLanguages, language, &SupportedLanguage::language) > 0) return language;

    Log::Warning("Lanugage: {} is not supported! Changing to English!", EnumName(language));
    return English;
}

}  // namespace

void LumarelLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    currentLanguage = PickLanguage();
    for (const LocalizationData& data : localizationDatas) {
        // A code that is already known has its texts overwritten. Empty texts are stored too, so
        // they do not fall back to English.
        for (const auto& [language, text] : supportedLanguages) localizationTexts[data.code][language] = data.*text;
    }
}

std::string LumarelLocalization::GetLocalizedText(const std::string& key, const Value& val1, const Value& val2,
                                                  const Value& val3, const Value& val4, const Value& val5) {
    const auto entry = localizationTexts.find(key);
    if (entry == localizationTexts.end()) return {};

    const auto& texts = entry->second;
    // The fallback serves an overridden language outside the list, such as Polish. English is
    // there for each key, because `Setup` writes the whole list.
    std::string text = texts.at(texts.contains(currentLanguage) ? currentLanguage : English);
    int number = 0;
    for (const Value* value : {&val1, &val2, &val3, &val4, &val5}) {
        // The number advances past values that are not given, so `val2` alone still fills "{2}".
        const std::string placeholder = fmt::format("{{{}}}", ++number);
        if (*value) text = Strings::ReplaceAll(text, placeholder, **value);
    }
    return text;
}

std::string LumarelLocalization::GetNativeSystemLanguage() {
    try {
        return sdk::Get<sdk::IJavaLocale>().getLanguage();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

}  // namespace gobble::velora
