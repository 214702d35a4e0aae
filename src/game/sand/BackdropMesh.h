#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace gobble::game {

/// What is left of a backdrop quad once the rectangles that whole sand hides are taken out, in the quad's own space
/// (-0.5 to 0.5 both ways, with its texture coordinates), so that no pixel behind whole sand is shaded for nothing.
/// `backdrop` and `hidden` are in the same plane and units.
Mesh BackdropAround(const Rect& backdrop, std::span<const Rect> hidden);

}  // namespace gobble::game
