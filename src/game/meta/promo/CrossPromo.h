#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Promotes another game on the win screen.
class CrossPromo final : public Component {
public:
    void Initialize() { Hide(); }
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    SCENE_FIELDS(CrossPromo)
};

}  // namespace gobble::game
