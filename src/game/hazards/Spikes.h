#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Marks the colliders on its object and below it as spikes, which may pin a soft character and kill it.
class Spikes final : public Component {
public:
    bool IsDeathlyForCharacters() const { return _isDeathlyForCharacters; }

private:
    bool _isDeathlyForCharacters = false;

    SCENE_FIELDS(Spikes, _isDeathlyForCharacters)
};

}  // namespace gobble::game
