#include "game/screens/ViewUI.h"

#include "engine/motion/Tween.h"

namespace gobble::game {

void ViewUI::Show() {
    GetObject().SetActive(true);
    if (!_animsEnabled) return;
    GetTransform().SetLocalScale(StartScaleEffect);
    Tween::Scale(GetTransform(), 1.0f, DelayEffect).With(EaseScaleEffect).InRealTime();
}

void ViewUI::Hide() {
    GetObject().SetActive(false);
}

}  // namespace gobble::game
