/*
 * The guided replay takes hold at once, but leaving it only sets a flag that the next finger-up
 * acts on.
 */
#include "game/sand/IFingerEraser.h"

namespace gobble::game {

void IFingerEraser::SolutionMode(bool activate) {
    if (!activate) {
        _waitOffSolutionMode = true;
        return;
    }
    LockTouch(true);
    IsSolutionMode = true;
}

void IFingerEraser::OnFingerLifted() {
    if (!IsSolutionMode || !_waitOffSolutionMode) return;
    IsSolutionMode = false;
    _waitOffSolutionMode = false;
}

}  // namespace gobble::game
