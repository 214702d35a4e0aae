/*
 * Registers the promotion and the holder of its video players as component types.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/meta/promo/CrossPromo.h"

namespace gobble::game {

void RegisterPromoTypes() {
    ComponentTypes::Register<CrossPromo, VideoPlayerController>();
}

}  // namespace gobble::game
