#include "engine/render/Svg.h"

#include <charconv>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/Surface.h"

namespace gobble {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSeparators = " \t\r\n,";
constexpr float kLargestSide = 16384.0f;

/// The opening tag without its closing bracket. Empty for a file that was cut short, of which the rasteriser would draw
/// what it could and say nothing.
std::string_view RootOf(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == svg.npos || svg.find("</svg>", start) == svg.npos) return {};
    return svg.substr(start, svg.find('>', start) - start);
}

std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const auto equals = tag.find_first_not_of(kBlanks, at + name.size());
        if (kBlanks.find(tag[at - 1]) == kBlanks.npos || equals == tag.npos || tag[equals] != '=') continue;
        const auto quote = tag.find_first_of("\"'", equals);
        if (quote == tag.npos) break;
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

/// The leading numbers of a list; a unit ends it.
std::vector<float> NumbersOf(std::string_view text) {
    std::vector<float> numbers;
    for (auto at = text.find_first_not_of(kSeparators); at != text.npos; at = text.find_first_not_of(kSeparators, at)) {
        float number = 0.0f;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc{}) break;
        numbers.push_back(number);
        at = end - text.data();
    }
    return numbers;
}

std::optional<Vec2> DeclaredSize(std::string_view root) {
    const auto width = NumbersOf(AttributeOf(root, "width"));
    const auto height = NumbersOf(AttributeOf(root, "height"));
    if (width.size() == 1 && height.size() == 1) return Vec2(width[0], height[0]);
    const auto box = NumbersOf(AttributeOf(root, "viewBox"));
    if (box.size() == 4) return Vec2(box[2], box[3]);
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> Svg::SizeOf(std::string_view svg) {
    const auto size = DeclaredSize(RootOf(svg));
    const auto isSound = [](float side) { return side >= 1.0f && side <= kLargestSide; };
    return size && isSound(size->x) && isSound(size->y) ? size : std::nullopt;
}

Image Svg::Rasterise(std::string_view svg, int width, int height) {
    const auto size = SizeOf(svg);
    if (!size) return {};
    // The rasteriser scales both ways alike and rounds up, which would leave a half-clear last row. Attributes added
    // to the root, where the last one counts, fit the art to whole pixels instead.
    const std::string_view root = RootOf(svg);
    const std::string_view box = AttributeOf(root, "viewBox");
    const std::string fitted =
        fmt::format(R"({} width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})", root, width, height,
                    box.empty() ? fmt::format("0 0 {} {}", size->x, size->y) : std::string(box),
                    svg.substr(root.data() + root.size() - svg.data()));
    SDL_RWops* stream = detail::OpenBytes(fitted);
    Image image = detail::TakeSurface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return image;
}

}  // namespace gobble
