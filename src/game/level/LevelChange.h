#pragma once

#include <string>

#include "engine/core/Event.h"

namespace gobble::game {

/// The ways out of a level. Each fades to black unless the screen is black, hides every screen, makes its change and
/// fades back in.
class LevelChange {
public:
    static void ToLevel(int displayIndex);
    static void ToScene(std::string name);
    /// The scene that was loaded last, afresh.
    static void ToLastScene();
    /// The level stays loaded behind the menu. `onShown` runs once the fade back in has begun.
    static void ToMenu(Action onShown = nullptr);
};

}  // namespace gobble::game
