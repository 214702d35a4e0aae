/*
 * Three separate pieces of level dressing, each set up in OnStart: one removes a helper, one lays
 * out copies, and one prepares the random draw that ShowRandomEmoji needs later.
 */
#include "game/level/LevelDressing.h"

#include <cmath>

#include "engine/motion/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace gobble::game {

void HideRendererOnStart::OnStart() {
    if (DestroyObject) return GetObject().Destroy();
    if (DisableObject) return GetObject().SetActive(false);
    if (!Hide) return;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) return renderer->SetEnabled(false);
    if (const Ref<UiImage> image = GetComponent<UiImage>()) image->SetEnabled(false);
}

void CircleObjects::OnStart() {
    if (!Template) return;
    for (int i = 0; i < count; ++i) {
        // With 20 copies the step is 18 degrees, and copy 5 lies at 90, on the z axis. A count of
        // 0 never gets to the division.
        const float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(count);
        const Ref<SceneObject> copy = Template->Clone(GetTransform());
        copy->GetTransform().SetLocalPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
}

void CompleteEffect::OnStart() {
    // The bounds are indices: three effects give 0 to 2. An empty list leaves no draw, and
    // ShowRandomEmoji then returns at once.
    if (!EmojiListEffect.empty()) _random.emplace(0, static_cast<int>(EmojiListEffect.size()) - 1);
}

void CompleteEffect::ShowRandomEmoji() {
    if (!_random) return;
    if (const Ref<ParticleEffect>& effect = EmojiListEffect[_random->GetRandomNumber()]) effect->Play();
}

}  // namespace gobble::game
