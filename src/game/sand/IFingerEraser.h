#pragma once

namespace gobble::game {

/// What turns the player's finger into holes: GameplayController, or the single-touch eraser in its place.
class IFingerEraser {
public:
    virtual ~IFingerEraser() = default;

    /// A finger that comes down now erases.
    virtual bool IsErasing() const = 0;
    /// Of the outline of every hole it cuts; preset holes that give none take it too.
    virtual int SegmentCount() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace gobble::game
