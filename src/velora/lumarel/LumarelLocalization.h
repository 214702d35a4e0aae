#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "velora/lumarel/LumarelLanguages.h"

namespace gobble::velora {

/// One text in every language, as the remote configuration delivers it.
struct LocalizationData {
    std::string code;
    std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;

    RECORD_FIELDS(LocalizationData, code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh)
};

/// The remote configuration's table of texts, and the player's language.
class LumarelLocalization {
public:
    using Value = std::optional<std::string>;

    /// Picks the language from the device anew and adds the texts to those already known.
    static void Setup(const std::vector<LocalizationData>& localizationDatas);

    /// Each value that is given replaces its placeholder, "{1}" to "{5}". An unknown key gives the empty text.
    static std::string GetLocalizedText(const std::string& key, const Value& val1 = {}, const Value& val2 = {},
                                        const Value& val3 = {}, const Value& val4 = {}, const Value& val5 = {});

    static LumarelLanguages CurrentLanguage() { return currentLanguage; }
    static void OverrideLanguage(LumarelLanguages language) { currentLanguage = language; }

    /// The platform's two-letter code; empty when it cannot tell.
    static std::string GetNativeSystemLanguage();

private:
    static inline LumarelLanguages currentLanguage = LumarelLanguages::English;
    static inline std::map<std::string, std::map<LumarelLanguages, std::string>> localizationTexts;
};

}  // namespace gobble::velora
