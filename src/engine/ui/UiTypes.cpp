/*
 * Makes the interface components known to the scene system and hooks the interface into the frame,
 * with touches handled in the Pointer phase and layout in the Present phase.
 */
#include "engine/ui/UiTypes.h"

#include "engine/media/VideoPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace gobble {

void InstallUi() {
    ComponentTypes::Register<Button, Canvas, Clip, ColumnLayout, GridLayout, RectTransform, RowLayout, ScrollView, Text,
                             Toggle, UiGroup, UiImage, VideoImage, Widget>();
    // The closure owns the router, so what it remembers lasts from frame to frame; `mutable` lets
    // RouteFrame change it.
    Engine::On(FramePhase::Pointer, [router = detail::PointerRouter()]() mutable { router.RouteFrame(); });
    Engine::On(FramePhase::Present, Canvas::ArrangeAll);
}

}  // namespace gobble
