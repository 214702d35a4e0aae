#pragma once

namespace gobble::game {

/// What turns the player's finger into holes: GameplayController, or the single-touch eraser in its place. Either
/// gives the sand up to the guided replay while that plays.
class IFingerEraser {
public:
    virtual ~IFingerEraser() = default;

    /// The guided replay owns the sand: no finger erases, even when erasing is switched on.
    bool IsSolutionMode = false;

    /// A finger that comes down now erases.
    virtual bool IsErasing() const = 0;
    /// World units, of every hole it cuts; the guided replay cuts its own with the same.
    virtual float EraserHoleRadius() const = 0;
    /// Of the outline of every hole it cuts; preset holes that give none take it too.
    virtual int SegmentCount() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    /// Leaving takes effect when the finger is next lifted, and does not switch erasing back on.
    void SolutionMode(bool activate);

protected:
    /// Forgets the fingers that are down; with `isLock`, erasing is off.
    virtual void LockTouch(bool isLock) = 0;
    /// At every finger-up, in whatever state.
    void OnFingerLifted();

private:
    bool _waitOffSolutionMode = false;
};

}  // namespace gobble::game
