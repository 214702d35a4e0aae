/*
 * Converts numbers, vectors, rotations and colours to and from text. Vector types are written as
 * components with a space between them, each writer extending the one for the next smaller type.
 * Reading splits at the spaces and parses each part as a float.
 */
#include "moxwork/utils/StoredText.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "moxwork/extensions/ColorExtension.h"

namespace gobble::mox {
namespace {

constexpr NumberSyntax kFloatSyntax{
    .allowsWhiteSpace = true, .allowsLeadingSign = true, .allowsTrailingSign = true, .allowsExponent = true};
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

// "1,5" and "1.5" both reach the parser as "1.5".
std::string WithDecimalPoint(std::string_view text) {
    return Strings::ReplaceAll(text, ",", ".");
}

// A part that is no number becomes 0 but keeps its place, so the components after it don't shift.
std::vector<float> ParseComponents(std::string_view text) {
    std::vector<float> components;
    for (const std::string& part : Strings::Split(text, ' ')) components.push_back(StoredText::ParseFloat(part));
    return components;
}

// The length is tested first, so an empty text is not a colour. The digits are taken as unsigned
// char because `std::isxdigit` is undefined for negative values.
bool IsBareHexColor(std::string_view text) {
    if (text.size() != kRgbDigits && text.size() != kRgbaDigits) return false;
    return std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

}  // namespace

int StoredText::ParseInt(std::string_view aText) {
    return NumberText::ParseInt(aText).value_or(0);
}

float StoredText::ParseFloat(std::string_view aText) {
    return NumberText::ParseFloat(WithDecimalPoint(aText), kFloatSyntax, Culture{}).value_or(0.0f);
}

double StoredText::ParseDouble(std::string_view aText) {
    return NumberText::ParseDouble(WithDecimalPoint(aText), kFloatSyntax, Culture{}).value_or(0.0);
}

std::string StoredText::Vec2ToStr(const Vec2& aValue) {
    return NumberText::General(aValue.x) + ' ' + NumberText::General(aValue.y);
}

std::string StoredText::Vec3ToStr(const Vec3& aValue) {
    return Vec2ToStr({aValue.x, aValue.y}) + ' ' + NumberText::General(aValue.z);
}

// The order is x, y, z, w, which `StrToQuat` relies on.
std::string StoredText::QuatToStr(const Quat& aValue) {
    return Vec3ToStr({aValue.x, aValue.y, aValue.z}) + ' ' + NumberText::General(aValue.w);
}

Vec2 StoredText::StrToVec2(std::string_view aText) {
    const std::vector<float> parts = ParseComponents(aText);
    return parts.size() < 2 ? Vec2(0.0f) : Vec2(parts[0], parts[1]);
}

Vec3 StoredText::StrToVec3(std::string_view aText) {
    const std::vector<float> parts = ParseComponents(aText);
    return parts.size() < 3 ? Vec3(0.0f) : Vec3(parts[0], parts[1], parts[2]);
}

Quat StoredText::StrToQuat(std::string_view aText) {
    const std::vector<float> parts = ParseComponents(aText);
    // The text has w last, the constructor has it first.
    return parts.size() < 4 ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : Quat(parts[3], parts[0], parts[1], parts[2]);
}

// "FF8000" is passed on as "#FF8000", while a text that already has its "#" is seven or nine
// characters long and goes through unchanged. Only an `ArgumentError` turns into `kClear`.
Color StoredText::StrToColor(std::string_view aText) {
    try {
        const std::string prefix = IsBareHexColor(aText) ? "#" : "";
        return ColorExtension::ToColor(prefix + std::string(aText)).ToColor();
    } catch (const ArgumentError&) {
        return kClear;
    }
}

}  // namespace gobble::mox
