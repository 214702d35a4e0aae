#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace gobble {

/// Eight bits a channel; the alpha is not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Rows are stored top first, as in picture files and video frames.
struct Image {
    Image() = default;
    Image(int imageWidth, int imageHeight, Pixel fill = {});

    /// Nothing when the bytes are not a whole PNG.
    static std::optional<Image> DecodePng(std::string_view bytes);

    /// Writes the colours without alpha, making missing folders. A failure is logged.
    bool SavePng(const std::filesystem::path& path) const;

    /// Counts from the bottom left, like screen pixels.
    Pixel At(int x, int y) const;

    void FlipRows();

    bool IsEmpty() const { return pixels.empty(); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace gobble
