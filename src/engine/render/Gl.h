#pragma once

// Private to this folder and the window.

#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/Blend.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace gobble::detail {

/// The slots of the vertex inputs, the same in every program.
enum Attribute : GLuint { kPositionAttribute, kNormalAttribute, kUvAttribute, kColorAttribute };

/// Asks SDL for OpenGL ES 3 in the windows made from now on.
void RequestGlVersion();

/// Called before each picture. Uses the window's context, or else opens one that needs no display. A failure is logged
/// once.
bool EnsureGlContext();

/// Builds one text as both stages, with VERTEX or FRAGMENT defined. Returns the driver's complaint, empty on success.
std::string BuildProgram(GlObject& program, std::string_view source);

/// The pixels of the framebuffer that is bound for reading.
Image ReadFramebuffer(int width, int height);

/// Colours that are blended must come multiplied by their alpha.
void ApplyBlend(Blend blend);
void ApplyDepth(bool isTested, bool isWritten);
void SetCapability(GLenum capability, bool isOn);

}  // namespace gobble::detail
