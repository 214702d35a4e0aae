#pragma once

#include <string>

#include "game/characters/EyeLookSystem.h"

namespace gobble {
class Animator;
class AudioSource;
}  // namespace gobble

namespace gobble::game {

class CharacterContent;
class IMeshUpdater;
class LoopSoundController;

/// The expressions of a face.
class ICharacterAnimator {
public:
    virtual ~ICharacterAnimator() = default;
    virtual void LookForward() = 0;
    virtual void LookAtTargets(LookTargets targets) = 0;
    virtual void ContinueLookAtTargets() = 0;
    virtual void Initialize() = 0;
    virtual void ShowIdleAnim() = 0;
    virtual void ShowSadAnim() = 0;
    /// The character turns black and stays in the level.
    virtual void ShowBlackDie() = 0;
    /// The character goes up in smoke.
    virtual void ShowBrumeDie() = 0;
    virtual void ShowScreenOutDie() = 0;
    virtual void ShowStartEat() = 0;
    virtual void ShowEndEat() = 0;
    virtual void ShowBurp() = 0;
    virtual void ShowSlurp() = 0;
    virtual void ShowFart() = 0;
    virtual void ShowHiccup() = 0;
    virtual void ShowGusto() = 0;
    virtual void ShowOuch() = 0;
    virtual void ShowBlush() = 0;
    virtual void ShowMadLaugh() = 0;
    virtual void Deactivate() = 0;
};

/// Plays a face's animations and their sounds. It sits on the root of a character or a ball.
class CharacterAnimator final : public Component, public ICharacterAnimator, public ILookingObject {
public:
    bool Active = false;

    /// Takes the first active CharacterContent below it. Any of that content's animators may be missing.
    void Initialize() override;
    void Deactivate() override;

    void LookForward() override;
    void LookAtTargets(LookTargets targets) override;
    void ContinueLookAtTargets() override;
    Vec3 CenterPoint() const override;

    void ShowIdleAnim() override;
    void ShowSadAnim() override;
    void ShowBlackDie() override;
    void ShowBrumeDie() override;
    void ShowScreenOutDie() override;
    void ShowStartEat() override { PlayMouth("MouthEatStart"); }
    void ShowEndEat() override { PlayMouth("MouthEatOver"); }
    void ShowBurp() override;
    /// Does nothing while the mouth is busy.
    void ShowSlurp() override;
    void ShowFart() override {}
    void ShowHiccup() override { PlayWholeFace("Hiccup"); }
    void ShowGusto() override { PlayWholeFace("Gusto"); }
    void ShowOuch() override { PlayWholeFace("Ouch"); }
    void ShowBlush() override;
    void ShowMadLaugh() override;

    /// Whether the mouth is busy.
    bool IsAnimating() const { return _mouthAnimator && IsAnyAnimationPlaying(*_mouthAnimator); }
    static bool IsAnyAnimationPlaying(const Animator& animator);

private:
    void BlinkAnim(float min, float max);
    void RestartBlinking(Vec2 interval);
    void PlayMouth(const std::string& state);
    /// The name is that of the state and of its group of sounds.
    void PlayWholeFace(const std::string& name);

    Vec2 _blinkInterval{1, 5};  // seconds
    std::string _dieSounds = "DieRed";
    bool _isStopAnim = false;  // no blinking

    Ref<EyeLookSystem> _eyeLookSystem;
    Ref<Animator> _mainAnimator;
    Ref<Animator> _eyeAnimator;
    Ref<Animator> _mouthAnimator;
    Ref<CharacterContent> _content;
    Ref<IMeshUpdater> _meshUpdater;
    Ref<AudioSource> _burpSound;
    Ref<AudioSource> _laughSound;
    Ref<AudioSource> _lazerFireSound;
    Ref<AudioSource> _characterDieSound;
    Ref<AudioSource> _laughMonsterSound1;
    Ref<AudioSource> _chavkSound;
    Ref<LoopSoundController> _loopSoundController;

    SCENE_FIELDS(CharacterAnimator, _blinkInterval, _dieSounds, _isStopAnim)
};

}  // namespace gobble::game
