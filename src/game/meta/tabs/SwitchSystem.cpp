/*
 * Runs a set of tabs, each pairing a button with a page. Initialize collects the tabs from the
 * direct children and subscribes to their buttons, so it has to run before the other calls find
 * anything in _composites. A click or a name then passes over the whole list, and Switch opens the
 * matching tab and closes the others.
 */
#include "game/meta/tabs/SwitchSystem.h"

#include "engine/motion/Tween.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

template <class Interface>
std::string NameOrNothing(const Ref<Interface>& part) {
    return part ? part.template As<Component>()->ObjectName() : "";
}

}  // namespace

void PopInPage(Transform& view, float startScale, float seconds, Ease ease) {
    // A tween still running from a former pop would go on writing the scale and fight the new one.
    Tween::KillAll(view);
    view.SetLocalScale(startScale);
    Tween::Scale(view, 1.0f, seconds).With(ease).InRealTime();
}

void SwitchComposit::Initialize() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const Ref<ISwitchButton> button = child->GetComponent<ISwitchButton>()) SwitchButton = button;
        // When several children carry a page, the last one wins; the same goes for buttons.
        if (const Ref<ISystemUI> page = child->GetComponent<ISystemUI>()) System = page;
    }
    if (SwitchButton && System) return;
    mox::Jot::Error(fmt::format("SwitchComposit Initialize SwitchButton='{}'  System='{}'", NameOrNothing(SwitchButton),
                                NameOrNothing(System)));
}

void SwitchSystem::Initialize() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const Ref<SwitchComposit> composite = child->GetComponent<SwitchComposit>();
        if (!composite) continue;
        composite->Initialize();
        composite->SwitchButton->Initialize();
        composite->SwitchButton->EventClick.Subscribe(this, &SwitchSystem::HandleClick);
        composite->System->Initialize();
        _composites.push_back(composite);
    }
}

void SwitchSystem::ActivateCompositByName(std::string_view name) {
    for (const Ref<SwitchComposit>& composite : _composites) Switch(*composite, composite->Name == name);
}

void SwitchSystem::ShowAllInactive(bool isVisible) {
    for (const Ref<SwitchComposit>& composite : _composites) {
        ISwitchButton& button = *composite->SwitchButton;
        // Only Off buttons are touched, so the open tab and locked ones keep their visibility.
        if (button.GetSwitchButtonMode() == SwitchButtonModeId::Off) button.SetVisible(isVisible);
    }
}

void SwitchSystem::ShowAllButtons(bool isVisible) {
    for (const Ref<SwitchComposit>& composite : _composites) composite->SwitchButton->SetVisible(isVisible);
}

void SwitchSystem::Hide() {
    for (const Ref<SwitchComposit>& composite : _composites) composite->System->Hide();
}

void SwitchSystem::HandleClick(ISwitchButton& button) {
    for (const Ref<SwitchComposit>& composite : _composites) {
        Switch(*composite, composite->SwitchButton.Get() == &button);
    }
}

void SwitchSystem::Switch(SwitchComposit& composite, bool activate) {
    ISwitchButton& button = *composite.SwitchButton;
    // A locked tab takes the closing branch even when it is the one asked for, so its page stays
    // hidden and EventSwitched is not raised.
    if (activate && button.GetSwitchButtonMode() != SwitchButtonModeId::Lock) {
        button.TurnOn();
        composite.System->Show();
        // This reorders the scene children only; _composites keeps its order, so the callers'
        // loops are undisturbed.
        composite.GetTransform().SetSiblingIndex(GetTransform().ChildCount());
        EventSwitched.Raise(composite.Name);
    } else {
        button.TurnOff();
        composite.System->Hide();
    }
    // Shows the button again even if ShowAllInactive or ShowAllButtons had hidden it.
    button.SetVisible(true);
}

}  // namespace gobble::game
