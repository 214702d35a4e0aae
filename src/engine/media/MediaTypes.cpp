#include "engine/media/MediaTypes.h"

#include "engine/media/AudioSource.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallMedia() {
    ComponentTypes::Register<AudioSource>();
    if (!Engine::IsSimulated()) AudioOutput::OpenDevice();
}

}  // namespace gobble
