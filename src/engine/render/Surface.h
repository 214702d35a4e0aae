#pragma once

// Private to this folder.

#include <memory>
#include <string_view>

#include <SDL_rwops.h>
#include <SDL_surface.h>

#include "engine/render/Image.h"

namespace gobble::detail {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Copies and frees a surface that SDL has made. Null gives an empty image.
Image TakeSurface(SDL_Surface* made);

/// The bytes must outlive the stream.
inline SDL_RWops* OpenBytes(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace gobble::detail
