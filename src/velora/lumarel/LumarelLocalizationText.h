#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gobble {
class Text;
class WorldText;
}  // namespace gobble

namespace gobble::velora {

/// Shows a text of the remote configuration's table in the `Text` or `WorldText` of its object.
class LumarelLocalizationText final : public Component {
public:
    enum class TextTransformation { AsIs, ToLower, ToUpper };
    NESTED_ENUM_NAMES(TextTransformation, AsIs, ToLower, ToUpper)

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

    void UpdateText();

private:
    void OnStart() override { UpdateText(); }

    std::string TransformedText() const;

    Ref<Text> _text;
    Ref<WorldText> _worldText;

    SCENE_FIELDS(LumarelLocalizationText, key, textTransformation)
};

}  // namespace gobble::velora
