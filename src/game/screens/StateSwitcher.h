#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// Keeps exactly one object of a list active.
class StateSwitcher final : public Component {
public:
    /// Returns the active object. An index out of range is logged, changes nothing and gives nothing.
    Ref<SceneObject> SwitchTo(int stateIndex);

    template <class State>
    requires std::is_enum_v<State> Ref<SceneObject> SwitchTo(State state) { return SwitchTo(static_cast<int>(state)); }

private:
    std::vector<Ref<SceneObject>> _states;

    SCENE_FIELDS(StateSwitcher, _states)
};

}  // namespace gobble::game
