#include "engine/platform/PlatformTypes.h"

#include "engine/platform/CallRecorder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

// The player may never come back, so this saves, and only after the components have made their last changes.
void ChangeFocus(bool hasFocus) {
    Engine::SetFocus(hasFocus);
    if (!hasFocus) Preferences::Save();
}

}  // namespace

void InstallPlatform() {
    Screen::SetSize(Engine::Options().screenSize.x, Engine::Options().screenSize.y);

    // A journal that gets no call in this run must not go on showing the last run's.
    for (const std::string_view name : {Haptics::kJournalName, Notifications::kJournalName, Device::kLinkJournalName}) {
        const CallRecorder beginsAfresh(name);
    }

    Engine::On(FramePhase::Input, [] {
        for (const bool hasFocus : InputQueue::Deliver()) ChangeFocus(hasFocus);
    });
    Engine::OnSuspendedChanged.Subscribe([](bool isSuspended) {
        if (isSuspended) Preferences::Save();
    });
    Engine::On(FramePhase::Shutdown, [] { Preferences::Save(); });
}

}  // namespace gobble
