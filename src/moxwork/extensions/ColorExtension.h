#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gobble::mox {

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel and rounds it, halves to even.
    static Color32 From(const Color& color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

/// Colours to and from texts, and variations of a colour.
class ColorExtension {
public:
    /// RRGGBB or RRGGBBAA in upper case, without a prefix.
    static std::string ToHex(Color32 color, bool includeAlpha = false);
    static std::string ToHex(const Color& color, bool includeAlpha = false);
    /// "#RRGGBB", "#RRGGBBAA", or four floats between blanks. Throws `ArgumentError` for bad hex digits.
    static Color32 ToColor(std::string_view text);

    /// These two scale the HSV value or saturation. The input's alpha is not kept.
    static Color ChangeBrightness(const Color& color, float factor, float alpha = 1.0f);
    static Color ChangeSaturation(const Color& color, float factor, float alpha = 1.0f);
    static Color SetAlpha(const Color& color, float alpha) { return color.WithAlpha(alpha); }
    /// Has no effect, since the colour is passed by value.
    static void Set(Color, std::uint8_t /*r*/, std::uint8_t /*g*/, std::uint8_t /*b*/, std::uint8_t /*a*/ = 255) {}
};

}  // namespace gobble::mox
