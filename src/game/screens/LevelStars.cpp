/*
 * Plays a level's stars either one by one with sound or all at once without. Initialize queues
 * three notes, Show schedules one delayed PlayStar for each star, and PlayStar takes the next note
 * off the queue.
 */
#include "game/screens/LevelStars.h"

#include "engine/motion/ParticleEffect.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {

void LevelStars::Initialize() {
    const SoundController& sounds = *GameManager::Get<SoundController>();
    _sounds = {sounds.GetSound("LevelStar_1"), sounds.GetSound("LevelStar_2"), sounds.GetSound("LevelStar_3")};
}

void LevelStars::Show() {
    constexpr float kInterval = 0.25f;
    GetObject().SetActive(true);
    float delay = 0;
    for (const Ref<ParticleEffect>& star : StarsList) {
        // Raised before use, so the first star waits too: three stars play after 0.25, 0.5 and
        // 0.75 seconds.
        delay += kInterval;
        Delay::Second(*this, delay, [this, star] { PlayStar(*star); });
    }
}

void LevelStars::ShowImmidiatly() {
    GetObject().SetActive(true);
    for (const Ref<ParticleEffect>& star : StarsList) star->Play();
}

void LevelStars::PlayStar(ParticleEffect& star) {
    star.Play();
    if (_sounds.empty()) return;
    // An empty reference is skipped but still popped, so later stars keep their own notes.
    if (_sounds.front()) _sounds.front()->Play();
    _sounds.pop_front();
}

}  // namespace gobble::game
