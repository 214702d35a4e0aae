/*
 * Looks up the text for `key`, changes its case if asked, and writes it to the object's text
 * component. This happens at start and on each `UpdateText` call, so a later change of language or
 * key shows only after another call.
 */
#include "velora/lumarel/LumarelLocalizationText.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "velora/lumarel/LumarelLocalization.h"

namespace gobble::velora {

void LumarelLocalizationText::UpdateText() {
    // A component once found is kept. `Text` takes precedence if both are present.
    if (!_text) _text = GetComponent<Text>();
    if (!_worldText) _worldText = GetComponent<WorldText>();

    if (_text) {
        _text->text = TransformedText();
    } else if (_worldText) {
        _worldText->text = TransformedText();
    } else {
        Log::Error("No Text component attached!!");
    }
}

std::string LumarelLocalizationText::TransformedText() const {
    std::string text = LumarelLocalization::GetLocalizedText(key);
    if (textTransformation == TextTransformation::ToLower) return Strings::ToLower(text);
    if (textTransformation == TextTransformation::ToUpper) return Strings::ToUpper(text);
    return text;
}

}  // namespace gobble::velora
