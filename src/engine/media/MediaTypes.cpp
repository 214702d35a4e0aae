#include "engine/media/MediaTypes.h"

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallMedia() {
    ComponentTypes::Register<AudioSource, VideoPlayer>();
    if (!Engine::IsSimulated()) AudioOutput::OpenDevice();
}

}  // namespace gobble
