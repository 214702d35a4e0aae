/*
 * Breaks UTF-8 text into measured lines and turns single lines into coverage textures, using
 * SDL_ttf. `Layout` cleans the text, splits it into paragraphs and wraps them by calling
 * `Measure`, which works at one fixed size and scales the result. `Rasterise` draws with a second
 * handle at the real pixel size and keeps its textures in a cache.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace gobble {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kMeasuringSize = 256;     // large, so that rounding to its pixels does not show at any other size
constexpr int kClearMargin = 1;         // keeps letters off the texture's edge
constexpr float kFitTolerance = 1e-3f;  // lets a text fit a box that was sized from its own width
constexpr SDL_Color kInk{255, 255, 255, 255};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle OpenFont(std::string_view bytes) {
    // A static, so SDL_ttf is started once, by the first font; if that fails, no font opens.
    static const bool isReady = TTF_Init() == 0;
    SDL_RWops* stream = isReady ? detail::OpenBytes(bytes) : nullptr;
    // SDL_TRUE hands the stream over to SDL_ttf, which closes it.
    FontHandle font(stream ? TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize) : nullptr, TTF_CloseFont);
    // Hinting would fit letters to the pixels of one size, and widths would no longer scale evenly
    // to others.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::string WellFormed(std::string_view text) {
    std::u32string codePoints = Utf8::Decode(text);
    // Line ends of "\r\n" become "\n", and a zero would cut the text short where it is passed on
    // as a C string.
    std::erase_if(codePoints, [](char32_t codePoint) { return codePoint == U'\r' || codePoint == U'\0'; });
    return Utf8::Encode(codePoints);
}

/// How many bytes of the paragraph go on its first line; at least one character.
template <typename Fits>
std::size_t FirstLineLength(std::string_view paragraph, Fits fits) {
    if (fits(paragraph)) return paragraph.size();
    std::size_t length = 0;
    // With room for 8 letters, "one two three" fits up to the blanks at 3 and 7, so the length is
    // 7. The search starts at 1 because a break at 0 would give an empty line.
    for (auto blank = paragraph.find(' ', 1); blank != paragraph.npos; blank = paragraph.find(' ', blank + 1)) {
        if (!fits(paragraph.substr(0, blank))) break;
        // In a run of blanks only the first is a break, so the line does not end in blanks;
        // leading blanks offer none.
        if (paragraph[blank - 1] != ' ') length = blank;
    }
    if (length > 0) return length;

    // No blank will do, so the word is cut between characters. The first is taken even if it does
    // not fit, or `Layout` would never get to the end.
    Utf8::Next(paragraph, length);
    for (std::size_t next = length; next < paragraph.size(); length = next) {
        Utf8::Next(paragraph, next);
        if (!fits(paragraph.substr(0, next))) break;
    }
    return length;
}

/// Adds the alpha of `letters` to one channel of `target`, `inset` pixels from its top left.
void AddCoverage(Image& target, std::uint8_t Pixel::*channel, const Image& letters, int inset) {
    const int rows = std::min(letters.height, target.height - inset);
    const int columns = std::min(letters.width, target.width - inset);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            std::uint8_t& value = target.pixels[(y + inset) * target.width + x + inset].*channel;
            // Sums stop at 255 instead of wrapping round: 200 + 100 gives 255.
            value = static_cast<std::uint8_t>(std::min(255, value + letters.pixels[y * letters.width + x].a));
        }
    }
}

Image RenderLine(TTF_Font* font, const std::string& line, int pixelSize, int outline) {
    // The handle keeps its last size and outline, so both are set for every line.
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontOutline(font, outline);
    return detail::TakeSurface(TTF_RenderUTF8_Blended(font, line.c_str(), kInk));
}

}  // namespace

/// The font is opened twice because changing its size throws away the glyphs it has measured.
struct Font::Face {
    // Must stay ahead of the two handles, whose initialisers read it.
    std::string bytes;
    FontHandle measuring = OpenFont(bytes);
    FontHandle drawing = OpenFont(bytes);
    detail::TextureCache<std::tuple<int, int, std::string>> rasters{};
};

Font::Font(std::string bytes) : _face(std::make_unique<Face>(std::move(bytes))) {}

Font::~Font() = default;

Asset<Font> Font::Load(const AssetFile& file) {
    auto font = std::make_shared<Font>(file.Read());
    // The constructor accepts bytes that are no font; this is where a file of them is refused.
    if (!font->_face->measuring) file.Fail("is not a font");
    return font;
}

Asset<Font> Font::StandIn() {
    static const Asset<Font> font = [] {
        try {
            return Load({kDefaultFontFile, kDefaultFontFile});
        } catch (const DataError& error) {
            Log::Error("No text can be shown. {}", error.what());
            return std::make_shared<Font>("");
        }
    }();
    return font;
}

TextLayout Font::Layout(std::string_view text, const TextStyle& style, float maxWidth) const {
    TextLayout layout;
    if (!_face->measuring) return layout;
    const auto fits = [&](std::string_view line) {
        return line.empty() || maxWidth == kNoWrap || Measure(line, style.size) <= maxWidth + kFitTolerance;
    };
    const std::string clean = WellFormed(text);
    // `<=` gives an empty text, or what follows a final line feed, a line of its own: "a\n" has
    // two. There is thus at least one line, and `lines.size() - 1` below cannot wrap round.
    for (std::size_t start = 0; start <= clean.size();) {
        const std::size_t end = std::min(clean.find('\n', start), clean.size());
        std::string_view rest = std::string_view(clean).substr(start, end - start);
        do {
            const std::string_view line = rest.substr(0, FirstLineLength(rest, fits));
            layout.lines.push_back({std::string(line), Measure(line, style.size)});
            layout.size.x = std::max(layout.size.x, layout.lines.back().width);
            // Drops the blanks at the break, so that the next line starts with a word. If nothing
            // else is left, the paragraph ends.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    layout.lineHeight = TTF_FontHeight(_face->measuring.get()) * style.size / kMeasuringSize;
    layout.lineAdvance = layout.lineHeight * style.lineSpacing;
    // A line height of 40 with a spacing of 1.5 advances by 60, so three lines take 40 + 2 * 60 =
    // 160.
    layout.size.y = layout.lineHeight + layout.lineAdvance * (layout.lines.size() - 1);
    return layout;
}

float Font::Measure(std::string_view line, float size) const {
    int width = 0;
    if (_face->measuring) TTF_SizeUTF8(_face->measuring.get(), std::string(line).c_str(), &width, nullptr);
    // 512 pixels at the measuring size of 256 are 64 at size 32.
    return width * size / kMeasuringSize;
}

Font::Raster Font::Rasterise(const std::string& line, int pixelSize, int outlinePixels) {
    if (!_face->drawing || line.empty()) return {};
    const int margin = outlinePixels + kClearMargin;
    const auto make = [&] {
        const Image letters = RenderLine(_face->drawing.get(), line, pixelSize, 0);
        // Keeps the picture from being empty when the line yields no letters.
        const int width = std::max(letters.width, 1);
        Image coverage(width + 2 * margin, std::max(letters.height, 1) + 2 * margin, {0, 0, 0, 255});
        AddCoverage(coverage, &Pixel::r, letters, margin);
        AddCoverage(coverage, &Pixel::g, letters, margin);
        if (outlinePixels > 0) {
            const Image outline = RenderLine(_face->drawing.get(), line, pixelSize, outlinePixels);
            // The outlined line reaches `outlinePixels` further out on each side. With an outline
            // of 3 the letters start at 4 and this at 1, so the two line up.
            AddCoverage(coverage, &Pixel::g, outline, kClearMargin);
        }
        return std::make_shared<Texture>(std::move(coverage));
    };
    // The key holds everything that the picture depends on besides the font itself.
    return {_face->rasters.Get({pixelSize, outlinePixels, line}, make), static_cast<float>(margin)};
}

}  // namespace gobble
