#pragma once

#include <optional>
#include <vector>

#include "engine/motion/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "game/shell/NonrecurringRandom.h"

namespace gobble::game {

/// Takes a helper of the level's layout out of sight when the level starts: destroys it, deactivates it, or switches
/// its picture off, the first that applies.
class HideRendererOnStart final : public Component {
public:
    bool Hide = true;
    bool DisableObject = false;
    bool DestroyObject = false;

private:
    void OnStart() override;

    SCENE_FIELDS(HideRendererOnStart, Hide, DisableObject, DestroyObject)
};

/// Lays copies of a template out on a ring in its local x-z plane, starting on its local x axis.
class CircleObjects final : public Component {
public:
    Ref<SceneObject> Template;
    float radius = 0.9f;
    int count = 20;

private:
    void OnStart() override;

    SCENE_FIELDS(CircleObjects, Template, radius, count)
};

/// Plays one of its emoji effects, none twice before all have played.
class CompleteEffect final : public Component {
public:
    std::vector<Ref<ParticleEffect>> EmojiListEffect;

    void ShowRandomEmoji();

private:
    void OnStart() override;

    std::optional<NonrecurringRandom> _random;

    SCENE_FIELDS(CompleteEffect, EmojiListEffect, ShowRandomEmoji)
};

}  // namespace gobble::game
