#include "moxwork/extensions/ColorExtension.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "moxwork/extensions/StringExtension.h"

namespace gobble::mox {
namespace {

constexpr float kByteMax = 255.0f;
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kChannels = 4;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * kByteMax));
}

Color32 ParseChannels(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, ' ');
    if (parts.size() < kChannels) return {};
    const auto channel = [&](std::size_t index) { return ToByte(NumberText::ParseFloat(parts[index]).value_or(1.0f)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

float ValueOf(const Color& color) {
    return std::max({color.r, color.g, color.b});
}

}  // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / kByteMax, g / kByteMax, b / kByteMax, a / kByteMax};
}

std::string ColorExtension::ToHex(Color32 color, bool includeAlpha) {
    const std::string rgba = fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
    return includeAlpha ? rgba : rgba.substr(0, kRgbDigits);
}

std::string ColorExtension::ToHex(const Color& color, bool includeAlpha) {
    return ToHex(Color32::From(color), includeAlpha);
}

Color32 ColorExtension::ToColor(std::string_view text) {
    if (text.find('#') == std::string_view::npos) return ParseChannels(text);
    const std::string digits = Strings::ReplaceAll(Strings::ReplaceAll(text, "0x", ""), "#", "");
    if (digits.size() < kRgbDigits) throw ArgumentError("Too few digits for a colour: " + std::string(text));
    return Color32::From(StringExtension::HexToColor(digits));
}

// With hue and saturation fixed, every channel is proportional to the value.
Color ColorExtension::ChangeBrightness(const Color& color, float factor, float alpha) {
    const float value = ValueOf(color);
    if (value <= 0.0f) return kBlack.WithAlpha(alpha);
    const float scale = Clamp01(value * factor) / value;
    return {color.r * scale, color.g * scale, color.b * scale, alpha};
}

// With hue and value fixed, every channel's distance from the value is proportional to the saturation.
Color ColorExtension::ChangeSaturation(const Color& color, float factor, float alpha) {
    const float value = ValueOf(color);
    const float spread = value - std::min({color.r, color.g, color.b});
    if (value <= 0.0f || spread <= 0.0f) return color.WithAlpha(alpha);
    const float saturation = spread / value;
    const Color grey{value, value, value};
    return LerpUnclamped(grey, color, Clamp01(saturation * factor) / saturation).WithAlpha(alpha);
}

}  // namespace gobble::mox
