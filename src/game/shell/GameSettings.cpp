/*
 * Derives the platform flag and the camera factor from the device and its screen.
 */
#include "game/shell/GameSettings.h"

#include "engine/core/NumberText.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

void GameSettings::Initialize() {
    IsIOSPlatform = Device::Facts().platform == Platform::IOS;

    const float aspect = Screen::Size().y / Screen::Size().x;
    // With the default fields, a ratio of 2.304 lies halfway and gives 1.06; above 2.444 the
    // factor stays at 1.12. The result replaces the value the field had from the scene.
    MinCameraDistanceFactor = aspect > MaxAspectRatio ? MaxCameraDistanceFactor
                                                      : Lerp(1.0f, MaxCameraDistanceFactor,
                                                             InverseLerp(MinAspectRatio, MaxAspectRatio, aspect));
    mox::Jot::Log("GameSettings Initialize AspectRatio=" + NumberText::General(aspect) +
                  "   CameraDistanceFactor=" + NumberText::General(MinCameraDistanceFactor));
}

}  // namespace gobble::game
