#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace gobble {

/// A screen of 540 by 960, on which a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.screenSize = {540, 960}; }

    static void Press(Vec2 point) {
        InputQueue::FingerDown(0, point);
        RunFrames(1);
    }
    static void Move(Vec2 point) {
        InputQueue::FingerMove(0, point);
        RunFrames(1);
    }
    static void Lift(Vec2 point) {
        InputQueue::FingerUp(0, point);
        RunFrames(2);  // one to get there, one to lift
    }
    static void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }

    /// Matches the object's box on the screen: left, bottom, width and height.
    static void ExpectBox(std::string_view path, const Rect& expected) {
        const Rect box = RectTransform::ScreenRectOf(Object(path).GetTransform());
        EXPECT_THAT((std::vector{box.x, box.y, box.width, box.height}),
                    testing::Pointwise(testing::FloatNear(0.01f),
                                       std::vector{expected.x, expected.y, expected.width, expected.height}))
            << path;
    }
};

}  // namespace gobble
