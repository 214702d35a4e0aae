/*
 * Breaks a label into lines, shrinks it to its rectangle and paints it in up to three layers.
 * Measuring and painting share FitInto, which keeps its latest result together with the request
 * that led to it, so an unchanged label is not laid out again. Colours, outline, shadow and
 * alignment are not in the request and can change without a new layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace gobble {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;  // of the full size
constexpr float kFitTolerance = 0.01f;

/// An axis without room sets no limit. The blank above and below the letters may stick out.
bool Fits(const TextLayout& layout, float fontSize, Vec2 room) {
    // Counts one line by its font size instead of its line height: a layout 120 high with lines of
    // 60 at size 48 needs 108.
    const Vec2 needed(layout.size.x, layout.size.y - layout.lineHeight + fontSize);
    return (room.x <= 0 || needed.x <= room.x + kFitTolerance) && (room.y <= 0 || needed.y <= room.y + kFitTolerance);
}

}  // namespace

float Text::PreferredWidth() const {
    return FitInto(RectTransform::RectOf(GetTransform()).Size()).preferredWidth;
}

float Text::ShownFontSize() const {
    return FitInto(RectTransform::RectOf(GetTransform()).Size()).fontSize;
}

void Text::ApplyLayout() {
    if (!fitWidth) return;
    // The preferred width is taken unwrapped and at full size, so it does not depend on the width
    // set here and repeated passes settle at once.
    if (const auto rect = GetComponent<RectTransform>()) rect->SetSize({PreferredWidth(), rect->Size().y});
}

// The returned reference holds until a call with a different request replaces the stored result.
const Text::Fitted& Text::FitInto(Vec2 room) const {
    Request request{text, font, fontSize, lineSpacing, room, wrap, shrinkToFit};
    if (_fitted && _fitted->request == request) return *_fitted;

    TextStyle style{.size = fontSize, .lineSpacing = lineSpacing};
    const float preferredWidth = GetFont().Layout(text, style).size.x;
    const float wrapWidth = wrap && room.x > 0 ? room.x : Font::kNoWrap;
    TextLayout layout = GetFont().Layout(text, style, wrapWidth);
    // The share is checked before each step, so the last one may pass it: after 23 steps the size
    // is about 0.307 of the full one, and the 24th ends the loop at 0.292 even if the text still
    // does not fit.
    while (shrinkToFit && style.size > fontSize * kSmallestShare && !Fits(layout, style.size, room)) {
        style.size *= kShrinkStep;
        // The wrap width stays while the letters shrink, so lines are broken anew and may become
        // fewer.
        layout = GetFont().Layout(text, style, wrapWidth);
    }
    _fitted = Fitted{std::move(request), style.size, std::move(layout), preferredWidth};
    return *_fitted;
}

void Text::Paint(Painter& painter, const Rect& rect, const Color& tint) {
    // A font size of zero would also break the division below.
    if (text.empty() || fontSize <= 0) return;
    const Fitted& fitted = FitInto(rect.Size());
    // Strokes, outline and shadow shrink with the letters: at size 36 instead of 48, an outline of
    // 4 becomes 3.
    const float shrink = fitted.fontSize / fontSize;
    const auto paintLayer = [&](const Color& shade, float spread, float drop) {
        const TextStyle style{.size = fitted.fontSize,
                              .color = shade,
                              .outlineWidth = spread * shrink,
                              .outlineColor = shade.WithAlpha(1),
                              .horizontalAlign = horizontalAlign,
                              .verticalAlign = verticalAlign,
                              .lineSpacing = lineSpacing};
        painter.DrawText(GetFont(), fitted.layout, style, {rect.x, rect.y - drop * shrink, rect.width, rect.height});
    };

    // The layers overlap, so those behind fade faster, or a fading text would turn the outline's colour.
    const Color face = color * tint;
    // The face's alpha counts twice: with an opaque outline colour, a face at 0.5 gets an edge at
    // 0.25.
    const Color edge = (outlineColor * tint).WithAlpha(outlineColor.a * face.a * face.a);
    // Drawn from back to front, so the face must come last.
    if (shadowDepth != 0) paintLayer(edge, thickening + outlineWidth, shadowDepth);
    if (outlineWidth > 0) paintLayer(edge, thickening + outlineWidth, 0);
    paintLayer(face, thickening, 0);
}

}  // namespace gobble
