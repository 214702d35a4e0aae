#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/meta/hearts/CountdownTimer.h"
#include "game/shell/SaveBox.h"

namespace gobble {
class Animator;
}

namespace gobble::game {

/// Where one refilled counter lives in the save record.
struct RefillFields {
    int SaveBox::*count;
    int SaveBox::*pull;          // steps already credited since the reference moment
    std::string SaveBox::*date;  // the reference moment, in the culture's general form
};

/// What the time since the reference moment brings.
struct RefillCatchUp {
    int gain = 0;         // never negative, so a clock set back takes nothing away
    float remaining = 0;  // seconds until the next step
    int pull = 0;         // never below the stored pull
};

/// `passed` is in seconds and `step` in whole seconds above 0.
RefillCatchUp CatchUpRefill(int count, int pull, double passed, int step, int max);

/// A counter that fills by one every step of wall-clock time up to its maximum, also while the game is closed.
/// Several bars may show the same counter: each starts from the save record.
class RefillBar : public Component {
public:
    bool Initialized = false;
    bool Active = false;

    /// Does nothing before it is initialised.
    void Show();
    virtual void Hide();

    int Count() const { return _count; }
    int Max() const { return _max; }
    int Step() const { return _step; }

protected:
    explicit RefillBar(RefillFields fields) : _fields(fields) {}

    void Setup(int step, int max);
    /// Changes the count within 0 and `upperBound`. Below the maximum the countdown restarts at `timerDelay`.
    void ChangeCount(int add, bool withAnim, float timerDelay, bool saveDateTime, int upperBound);

    /// Shows what depends on being below the maximum.
    virtual void ShowBelowMax(bool isBelowMax) = 0;
    virtual void ShowChange(int add, bool withAnim) = 0;
    /// Plays a state of the bar's animator from its start; at speed 0 it holds the first pose.
    void PlayState(const std::string& state, float speed) const;
    /// How the time since the reference moment is credited on showing.
    virtual void CatchUp(const RefillCatchUp& catchUp) = 0;
    virtual Ref<Text> CountText() const = 0;
    virtual Ref<game::CountdownTimer> Countdown() const = 0;
    /// What showing and hiding the bar turn on and off.
    virtual SceneObject& View() { return GetObject(); }
    /// Whether coming back to the front shows the bar again.
    virtual bool IsShown() const { return GetObject().IsActiveInHierarchy(); }

private:
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnCountdownOver();

    RefillFields _fields;
    Ref<Animator> _animator;
    int _step = 30;  // seconds
    int _max = 5;
    int _count = 0;
};

}  // namespace gobble::game
