#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Assets.h"

namespace gobble {

class Texture;

enum class HorizontalAlign { Left, Center, Right };
ENUM_NAMES(HorizontalAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

/// How a text looks. Lengths are in the units of the space it is drawn in.
struct TextStyle {
    float size = 32.0f;  // the font's em
    Color color = kWhite;
    float outlineWidth = 0.0f;  // grows outward, and takes no room in the layout
    Color outlineColor = kBlack;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.0f;  // times the font's own
};

/// A text broken into lines and measured.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0.0f;
    };

    std::vector<Line> lines;
    float lineHeight = 0.0f;
    float lineAdvance = 0.0f;  // from one baseline to the next
    Vec2 size{0.0f};           // of the whole block
};

/// A typeface that measures and rasterises UTF-8 text. Measuring needs no graphics context.
class Font {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    /// One rasterised line. Red is the letters' coverage and green that of letters and outline together.
    struct Raster {
        Asset<Texture> texture;
        float margin = 0.0f;  // texels of border on each side of the line's box
    };

    /// Bytes that are no font give one that measures zero and draws nothing.
    explicit Font(std::string bytes);
    ~Font();

    static Asset<Font> Load(const AssetFile& file);
    /// The game's own font.
    static Asset<Font> StandIn();
    static Font& Default() { return *StandIn(); }

    /// Breaks at line feeds and, past `maxWidth`, at blanks; a word that is too long by itself is cut.
    TextLayout Layout(std::string_view text, const TextStyle& style, float maxWidth = kNoWrap) const;

    /// The width of one line, in proportion to `size`.
    float Measure(std::string_view line, float size) const;

    Raster Rasterise(const std::string& line, int pixelSize, int outlinePixels);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace gobble
