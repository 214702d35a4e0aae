#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class AudioSource;
class ParticleEffect;
}  // namespace gobble

namespace gobble::game {

/// Sets off the stars of a won level one after the other, each with its own note.
class LevelStars final : public Component {
public:
    std::vector<Ref<ParticleEffect>> StarsList;

    /// Gives it its three notes; each star that is played uses one up.
    void Initialize();
    void Show();
    /// All at once, and silently.
    void ShowImmidiatly();
    void Hide() { GetObject().SetActive(false); }

private:
    void PlayStar(ParticleEffect& star);

    std::deque<Ref<AudioSource>> _sounds;

    SCENE_FIELDS(LevelStars, StarsList, Initialize, Show, ShowImmidiatly, Hide)
};

}  // namespace gobble::game
