/*
 * Activates one object of a list by its index and deactivates the others.
 */
#include "game/screens/StateSwitcher.h"

#include "moxwork/utils/Jot.h"

namespace gobble::game {

Ref<SceneObject> StateSwitcher::SwitchTo(int stateIndex) {
    // With three states, 0 to 2 pass; -1 and 3 are refused before any object is touched.
    if (stateIndex < 0 || stateIndex >= std::ssize(_states)) {
        mox::Jot::Error(
            fmt::format("ERROR! No state with index = {} (_states.Length = {})", stateIndex, _states.size()));
        return nullptr;
    }
    for (int i = 0; i < std::ssize(_states); ++i) _states[i]->SetActive(i == stateIndex);
    return _states[stateIndex];
}

}  // namespace gobble::game
