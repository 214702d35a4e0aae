#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class ParticleEffect;
}

namespace gobble::game {

/// A ring of ready-made bursts of crumbs, so that erasing creates no objects.
class EraserEffectSystem final : public Component {
public:
    void Initialize();
    void PlayEffect(Vec3 position);

private:
    Ref<ParticleEffect> _eraserEffectTemplate;
    int _cashCount = 30;

    std::vector<Ref<ParticleEffect>> _eraserEffectsCash;
    size_t _curEffectIndex = 0;

    SCENE_FIELDS(EraserEffectSystem, _eraserEffectTemplate, _cashCount)
};

}  // namespace gobble::game
