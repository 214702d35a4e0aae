#pragma once

#include <optional>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace gobble {

/// A label in UTF-8. Unlike other graphics it lets touches through unless told otherwise.
class Text final : public Graphic, public ILayoutRule {
public:
    std::string text;
    Asset<Font> font;  // none for the game's own
    float fontSize = 48;
    float thickening = 0;  // added all round the letters' strokes
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    float shadowDepth = 0;  // how far below a copy in the outline's colour lies
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrinkToFit = true;
    bool fitWidth = false;  // makes the rectangle as wide as the text

    Text() { blocksPointer = false; }

    /// The width of the longest line at full size and without wrapping, in canvas units.
    float PreferredWidth() const;
    /// The font size at which it is drawn, after any shrinking.
    float ShownFontSize() const;

    void ApplyLayout() override;

private:
    /// All that the breaking of lines depends on.
    struct Request {
        std::string text;
        Asset<Font> font;
        float fontSize;
        float lineSpacing;
        Vec2 room;
        bool wrap;
        bool shrinkToFit;

        bool operator==(const Request&) const = default;
    };

    struct Fitted {
        Request request;
        float fontSize;
        TextLayout layout;
        float preferredWidth;
    };

    void Paint(Painter& painter, const Rect& rect, const Color& tint) override;

    Font& GetFont() const { return font ? *font : Font::Default(); }
    const Fitted& FitInto(Vec2 room) const;

    mutable std::optional<Fitted> _fitted;

    SCENE_FIELDS(Text, text, font, fontSize, thickening, outlineWidth, outlineColor, shadowDepth, horizontalAlign,
                 verticalAlign, lineSpacing, wrap, shrinkToFit, fitWidth)
};

}  // namespace gobble
