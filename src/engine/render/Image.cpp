/*
 * Moves pictures between PNG bytes, SDL surfaces and Image. A decoded picture passes through
 * TakeSurface, which turns its pixel format into four bytes a pixel with no gap between rows;
 * SavePng goes the other way, through a surface without alpha.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <system_error>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"

namespace gobble {

// Owns the surface from here on and frees it on each path. Null, as from a failed load, gives an
// empty image.
Image detail::TakeSurface(SDL_Surface* made) {
    const Surface original(made, SDL_FreeSurface);
    if (!original) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    // Surface rows may be padded, so the copy goes row by row, with the pitch of each side given.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), image.width * sizeof(Pixel));
    return image;
}

Image::Image(int imageWidth, int imageHeight, Pixel fill)
    : width(imageWidth), height(imageHeight), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    SDL_RWops* stream = detail::OpenBytes(bytes);
    if (stream == nullptr) return std::nullopt;
    Image image = IMG_isPNG(stream) ? detail::TakeSurface(IMG_LoadPNG_RW(stream)) : Image();
    SDL_RWclose(stream);
    if (image.IsEmpty()) return std::nullopt;
    return image;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (IsEmpty()) {
        Log::Error("Cannot write {}: the picture is empty", path.string());
        return false;
    }
    std::error_code ignored;  // writing the file reports it
    std::filesystem::create_directories(path.parent_path(), ignored);

    const detail::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24),
                              SDL_FreeSurface);
    if (rgb) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * sizeof(Pixel),
                          SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch);
        if (IMG_SavePNG(rgb.get(), path.c_str()) == 0) return true;
    }
    Log::Error("Cannot write {}: {}", path.string(), SDL_GetError());
    return false;
}

void Image::FlipRows() {
    const auto row = [this](int index) { return pixels.begin() + static_cast<std::ptrdiff_t>(index) * width; };
    // An odd middle row stays in place: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0; top < height / 2; ++top) std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
}

Pixel Image::At(int x, int y) const {
    // With 4 rows of 10, At(2, 0) reads index 3 * 10 + 2 = 32, in the last row. The range check
    // covers the array as a whole, so x must be below the width.
    return pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x);
}

}  // namespace gobble
