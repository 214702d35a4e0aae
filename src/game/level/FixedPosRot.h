#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

/// Follows its parent's moves but not its turns: keeps the world rotation and the offset from the parent that it
/// started with.
class FixedPosRot final : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 _initialRotation{0};  // degrees, each in [0, 360)
    Vec3 _initialDeltaPosition{0};

    SCENE_FIELDS(FixedPosRot)
};

}  // namespace gobble::game
