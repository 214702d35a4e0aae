#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// One star of a rating, filled or empty.
class Star final : public Component {
public:
    Ref<SceneObject> OpenContent;
    Ref<SceneObject> CloseContent;
    bool IsOpen = false;

    void Open(bool isOpen);

private:
    SCENE_FIELDS(Star, OpenContent, CloseContent)
};

/// The row of stars on which the player gives a rating.
class RateUsStars final : public Component {
public:
    Event<int> EventRated;

    int StarsCount = 0;  // 0: none chosen
    std::vector<Ref<Star>> Stars;

    void Initialize() { Fill(0); }
    /// Counted from 1.
    void TapOnStar(int starNumber);

private:
    void Fill(int count);

    SCENE_FIELDS(RateUsStars, Stars, TapOnStar)
};

}  // namespace gobble::game
