/*
 * Runs two scene gadgets: a clock that drives an animator and reports its end, and a level label
 * that slides between a shown and a hidden place.
 */
#include "game/devtools/SceneGadgets.h"

#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"

namespace gobble::game::gadgets {

Clock& Clock::Initialize() {
    // The animator must be found before Stop, because Play changes nothing without one.
    _animator = GetComponent<Animator>();
    return Stop();
}

void Clock::Show(bool isShow) {
    GetObject().SetActive(isShow);
}

Clock& Clock::Play(float speed) {
    if (_animator) _animator->speed = speed;
    return *this;
}

Clock& Clock::OnTimeOver(Action callback) {
    _callbackTimeOver = std::move(callback);
    return *this;
}

void Clock::OnAnimationOver() {
    // The callback is taken out before it is called, so it runs once and may itself set a new one
    // through OnTimeOver.
    if (Action callback = std::exchange(_callbackTimeOver, nullptr)) callback();
}

void LeveLindicator::Initialize() {
    // The place set in the scene is the shown one, so it has to be read before Show1 moves the
    // target away.
    _showPosition = _moveTarget->GetTransform().Position();
}

void LeveLindicator::Show1(int numLevel, LevelType typeLevel, float showDuration) {
    _numLevel = numLevel;
    _levelType = typeLevel;
    _moveTarget->GetTransform().SetPosition(_hidePosition->GetTransform().Position());
    LevelText->text = fmt::format("Level {}", numLevel);
    // A Medium level shows neither plate.
    HardPlate->SetActive(typeLevel == LevelType::Hard);
    DefaultPlate->SetActive(typeLevel == LevelType::Default);
    Tween::Move(_moveTarget->GetTransform(), _showPosition, showDuration).With(Ease::OutBack);
}

void LeveLindicator::Hide() {
    Tween::Move(_moveTarget->GetTransform(), _hidePosition->GetTransform().Position(), _hideDuration)
        .With(Ease::InBack);
}

}  // namespace gobble::game::gadgets
