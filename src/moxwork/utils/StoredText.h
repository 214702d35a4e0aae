#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gobble::mox {

/// The text forms that preferences and JSON values share. Floats are written in the player's culture and read with
/// either decimal separator, so a save survives a change of region. Reading never fails: bad numbers count as 0.
class StoredText {
public:
    static int ParseInt(std::string_view aText);
    static float ParseFloat(std::string_view aText);
    static double ParseDouble(std::string_view aText);

    static std::string Vec2ToStr(const Vec2& aValue);
    static std::string Vec3ToStr(const Vec3& aValue);
    static std::string QuatToStr(const Quat& aValue);

    /// Too few components give zero, or the identity rotation; extra ones are ignored.
    static Vec2 StrToVec2(std::string_view aText);
    static Vec3 StrToVec3(std::string_view aText);
    static Quat StrToQuat(std::string_view aText);

    /// RRGGBB, RRGGBBAA or whatever `ColorExtension::ToColor` reads; anything else is clear black.
    static Color StrToColor(std::string_view aText);
};

}  // namespace gobble::mox
