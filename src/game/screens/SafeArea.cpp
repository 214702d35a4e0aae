/*
 * Fits a panel's anchors to the screen's safe area, again whenever area, size or orientation
 * changes.
 */
#include "game/screens/SafeArea.h"

#include "engine/ui/RectTransform.h"

namespace gobble::game {

void SafeArea::OnCreate() {
    _panel = GetComponent<RectTransform>();
    Fit();
}

void SafeArea::OnFrame() {
    const bool isFitted = Screen::SafeArea() == _lastSafeArea && Screen::Size() == _lastScreenSize &&
                          Screen::Orientation() == _lastOrientation;
    if (!isFitted) Fit();
}

void SafeArea::Fit() {
    _lastSafeArea = Screen::SafeArea();
    _lastScreenSize = Screen::Size();
    _lastOrientation = Screen::Orientation();
    // Anchors are shares of the screen: on 1000 by 2000, a safe area from (0, 100) to (1000, 1900)
    // gives (0, 0.05) and (1, 0.95).
    _panel->SetAnchors(_lastSafeArea.Min() / _lastScreenSize, _lastSafeArea.Max() / _lastScreenSize);
}

}  // namespace gobble::game
