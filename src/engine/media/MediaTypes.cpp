#include "engine/media/MediaTypes.h"

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallMedia() {
    ComponentTypes::Register<AudioSource, VideoPlayer>();
    // Not before the launch, so that a game that cannot open its window says so before any word about sound.
    if (!Engine::IsSimulated()) Engine::On(LoadPhase::SubsystemRegistration, [] { AudioOutput::OpenDevice(); });
}

}  // namespace gobble
