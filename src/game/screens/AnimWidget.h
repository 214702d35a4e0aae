#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class TweenAnimation;
}

namespace gobble::game {

/// Plays the tween animations at and below its object by their id.
class AnimWidget : public Component {
public:
    void PlayAnim(std::string_view animId);

    /// Runs Init the first time only.
    void TryInit();
    /// Collects the animations, leaving out those on inactive objects.
    void Init();

protected:
    void OnCreate() override { TryInit(); }

private:
    bool _isInit = false;
    std::vector<Ref<TweenAnimation>> _anims;

    SCENE_FIELDS(AnimWidget)
};

}  // namespace gobble::game
