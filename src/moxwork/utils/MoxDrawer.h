#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gobble::mox {

/// Debug shapes, shown for the frame in which they are asked for. Angles are in degrees, counter-clockwise.
/// The solid lines, paths and connections are in screen pixels; everything else is in the world's plane z = 0.
class MoxDrawer {
public:
    using Points = std::span<const Vec2>;

    static constexpr int kSegments = 12;
    static constexpr float kTangentOffset = 5.0f;
    static constexpr float kSolidWidth = 2.0f;

    static void DrawLine(const Vec2& aFrom, const Vec2& aTo, const Color& aColor);
    static void DrawCross(const Vec2& aCenter, const Color& aColor, float aSize = 0.2f);
    static void DrawRect(const Rect& aRect, const Color& aColor, float aFillAlpha = 0.1f);
    static void DrawSolidRect(const Rect& aRect, const Color& aColor);

    static void DrawCircle(const Vec2& aCenter, float aRadius, const Color& aColor, int aSegments = kSegments);
    static void DrawRotatedCircle(const Vec2& aCenter, float aRadius, float aAngle, const Color& aColor,
                                  int aSegments = kSegments);
    static void DrawPie(const Vec2& aCenter, float aRadius, float aFromAngle, float aToAngle, const Color& aColor,
                        int aSegments = kSegments);

    static void DrawPath(Points aPoints, const Color& aColor, bool aIsClosed = false);
    static void DrawRotatedPath(Points aPoints, const Vec2& aPivot, float aAngle, const Color& aColor,
                                bool aIsClosed = false);
    /// The first key point is the start; every further three are two handles and the end of a cubic piece.
    static void DrawBezier(Points aKeyPoints, const Color& aColor);
    /// A curve that leaves and arrives level, heading right for direction 1 and left for -1.
    static void DrawConnection(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, int aDirection = 1,
                               float aTangentOffset = kTangentOffset);

    static void DrawSolidLine(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, float aWidth = kSolidWidth,
                              bool aAntiAlias = true);
    static void DrawSolidPath(Points aPoints, const Color& aColor, bool aIsClosed = false, float aWidth = kSolidWidth,
                              bool aAntiAlias = true);
    static void DrawSolidConnection(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, int aDirection = 1,
                                    float aTangentOffset = kTangentOffset, float aWidth = kSolidWidth,
                                    bool aAntiAlias = true);
};

}  // namespace gobble::mox
