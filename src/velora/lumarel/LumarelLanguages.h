/*
 * Numbers the languages so that the engine's value can be cast straight to this type, and gives
 * them names for messages.
 */
#pragma once

#include "engine/core/Reflection.h"

namespace gobble::velora {

/// Up to `Unknown` the numbers are those of the engine's `SystemLanguage`.
// clang-format off
enum class LumarelLanguages {
    // The position is the number: Afrikaans is 0, English 10, `Unknown` 42. A language the engine
    // lacks goes after `Unknown`, as Hindi does with 43.
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hugarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi,
    // A second spelling of the same value, 18, and therefore absent from the names below.
    Hungarian = Hugarian,
};
ENUM_NAMES(LumarelLanguages,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hugarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi)
// clang-format on

}  // namespace gobble::velora
