#pragma once

#include "engine/ui/Text.h"

namespace gobble::game {

/// Shows a balance of coins that its host hands it.
class CashBarCanvas final : public Component {
public:
    Ref<gobble::Text> Text;

    CashBarCanvas& SetValue(int value) {
        Text->text = std::to_string(value);
        return *this;
    }
    void SetUpdateValueTo(float value) { SetValue(RoundToInt(value)); }
    void Show(bool visible) { GetObject().SetActive(visible); }

private:
    SCENE_FIELDS(CashBarCanvas, Text)
};

}  // namespace gobble::game
