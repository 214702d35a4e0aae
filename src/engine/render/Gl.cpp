/*
 * Opens OpenGL ES and wraps the driver calls that the renderer shares: object names, programs,
 * reading back and drawing state. EnsureGlContext comes first, since the driver calls need a
 * current context; it keeps the one that is current or opens a hidden one. A GlObject asks the
 * driver for its name on first use, and its destructor only puts that name on a list. The next
 * EnsureGlContext that finds a current context deletes what is listed.
 */
#include "engine/render/Gl.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace gobble::detail {
namespace {

constexpr std::size_t kComplaintLength = 1024;

/// Objects that wait for the next picture to be deleted: their owner may be a static that outlives the driver.
/// For the same reason the list is never destroyed.
std::vector<std::pair<GlObject::Kind, GLuint>>& Abandoned() {
    static auto& abandoned = *new std::vector<std::pair<GlObject::Kind, GLuint>>;
    return abandoned;
}

void DeleteAbandoned() {
    using Kind = GlObject::Kind;
    for (const auto& [kind, name] : std::exchange(Abandoned(), {})) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
}

bool OpenHeadlessContext() {
    // SDL picks the video driver in SDL_InitSubSystem, so the hint must come before it. The
    // override priority also beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL catches SIGINT and SIGTERM and turns them into quit events, which a program
    // with no event loop would not see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL reads these attributes when it makes the window and the context, so they are set before
    // both.
    RequestGlVersion();
    // Window and context last as long as the process, like the textures that assets keep in them.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window != nullptr && SDL_GL_CreateContext(window) != nullptr;
}

std::string AttachStage(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = GL_FALSE;
    std::array<char, kComplaintLength> complaint{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    // An attached shader is only marked here and goes when its program does, so its name need not
    // be kept.
    glDeleteShader(shader);
    return isCompiled ? "" : fmt::format("does not compile: {}", complaint.data());
}

}  // namespace

GlObject::~GlObject() {
    if (_name != 0) Abandoned().emplace_back(_kind, _name);
}

unsigned GlObject::Name() {
    if (_name != 0) return _name;
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void RequestGlVersion() {
    setenv("EGL_LOG_LEVEL", "fatal", 0);  // the driver's own warnings would bury the one line that says what failed
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // pictures are made in a buffer of our own and copied to the window
}

bool EnsureGlContext() {
    static bool hasTriedHeadless = false;
    if (SDL_GL_GetCurrentContext() != nullptr) {
        DeleteAbandoned();
        return true;
    }
    // One attempt for the whole process: later calls without a context return false here, which
    // keeps the error below to a single entry in the log.
    if (std::exchange(hasTriedHeadless, true)) return false;
    if (OpenHeadlessContext()) return true;
    Log::Error("Nothing can be drawn, because OpenGL ES 3 is not available: {}", SDL_GetError());
    return false;
}

std::string BuildProgram(GlObject& program, std::string_view source) {
    const GLuint name = program.Name();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        if (std::string complaint = AttachStage(name, stage, source); !complaint.empty()) return complaint;
    }
    // Locations take effect at the next link, so they are bound before it. With the same slots in
    // each program, a mesh can set its inputs without knowing which program draws it.
    glBindAttribLocation(name, kPositionAttribute, "aPosition");
    glBindAttribLocation(name, kNormalAttribute, "aNormal");
    glBindAttribLocation(name, kUvAttribute, "aUv");
    glBindAttribLocation(name, kColorAttribute, "aColor");
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    std::array<char, kComplaintLength> complaint{};
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
    return isLinked ? "" : fmt::format("does not link: {}", complaint.data());
}

Image ReadFramebuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first, while an Image keeps the top row first.
    image.FlipRows();
    return image;
}

void ApplyBlend(Blend blend) {
    SetCapability(GL_SAMPLE_ALPHA_TO_COVERAGE, blend == Blend::Cutout);
    SetCapability(GL_BLEND, !IsSolid(blend));
    // The source factor is one because alpha is already multiplied in: half-clear red arrives as
    // (0.5, 0, 0, 0.5) and keeps half of what is behind it. GL_MIN and GL_MAX ignore these
    // factors.
    glBlendFunc(GL_ONE, blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    switch (blend) {
        case Blend::Darken: glBlendEquation(GL_MIN); break;
        case Blend::Lighten: glBlendEquation(GL_MAX); break;
        default: glBlendEquation(GL_FUNC_ADD); break;
    }
}

void ApplyDepth(bool isTested, bool isWritten) {
    SetCapability(GL_DEPTH_TEST, isTested);
    // Equal depth passes, so a further pass over the same triangles is not rejected by the first.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(isWritten);
}

void SetCapability(GLenum capability, bool isOn) {
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace gobble::detail
