/*
 * Queues a clear and draws, and carries them out in Prepare, which binds the framebuffer, creates
 * the texture's storage on first use and replays the queue in order. Read goes through Prepare
 * too, so it sees all waiting work. Detour puts back the caller's framebuffer, viewport and
 * scissor test, since this can happen halfway through another picture.
 */
#include "engine/render/RenderTexture.h"

#include <array>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace gobble {
namespace {

constexpr std::size_t kMostPendingBytes = 16 << 20;
// Counted even when a mesh is shared, so repeated draws of one mesh also reach the limit, after
// 32768 of them.
constexpr std::size_t kBytesPerDraw = 512;  // roughly, with the material's properties

std::size_t BytesOf(const Mesh& mesh) {
    return (mesh.Vertices().size() + mesh.Normals().size()) * sizeof(Vec3) + mesh.Uvs().size() * sizeof(Vec2) +
           mesh.Colors().size() * sizeof(Color) + mesh.Triangles().size() * sizeof(int) + sizeof(Mesh);
}

/// Turns to another framebuffer for a while, perhaps in the middle of a picture.
class Detour {
public:
    Detour(GLuint framebuffer, int width, int height) : _wasClipping(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        // The scissor test would otherwise cut both the clear and the draws to the interrupted
        // picture's clip.
        glDisable(GL_SCISSOR_TEST);
    }

    ~Detour() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        detail::SetCapability(GL_SCISSOR_TEST, _wasClipping);
    }

private:
    GLint _framebuffer = 0;
    std::array<GLint, 4> _viewport{};
    bool _wasClipping;
};

}  // namespace

void RenderTexture::Clear(const Color& color) {
    // Draws still waiting would be wiped by the clear, so they are dropped unseen.
    Forget();
    _pendingClear = color;
}

void RenderTexture::Draw(const Mesh& mesh, const Material& material, int pass) {
    // Consecutive draws of an unedited mesh share one copy. Only the last entry is compared, so
    // alternating between two meshes copies each time.
    const bool isSameMesh = !_pendingDraws.empty() && _pendingDraws.back().mesh->Revision() == mesh.Revision();
    _pendingDraws.push_back({isSameMesh ? _pendingDraws.back().mesh : std::make_shared<Mesh>(mesh), material, pass});
    _pendingBytes += kBytesPerDraw + (isSameMesh ? 0 : BytesOf(mesh));
    if (_pendingBytes < kMostPendingBytes) return;
    if (detail::EnsureGlContext()) Prepare();
    // Without a context the waiting work is dropped, which keeps memory bounded.
    Forget();
}

Image RenderTexture::Read() {
    if (!detail::EnsureGlContext()) return {};
    Prepare();
    // Prepare has already restored the caller's framebuffer, so it is bound again for reading.
    const Detour detour(_framebuffer.Name(), Width(), Height());
    return detail::ReadFramebuffer(Width(), Height());
}

unsigned RenderTexture::Prepare() {
    if (!_pendingClear && _pendingDraws.empty()) return _texture.Name();
    const Detour detour(_framebuffer.Name(), Width(), Height());
    // Must follow the detour, because Allocate attaches the texture to the framebuffer that is
    // bound.
    if (!_texture.Exists()) Allocate();

    // Taken out first, in case one of the materials reads this very texture.
    const std::optional<Color> clear = _pendingClear;
    const std::vector<PendingDraw> draws = std::move(_pendingDraws);
    // Empties the queue before drawing, so a nested Prepare returns at once instead of recursing.
    Forget();
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const View view{.size = Size()};
    for (const PendingDraw& draw : draws) draw.material.Draw(*draw.mesh, draw.pass, view, Mat4(1.0f));
    return _texture.Name();
}

void RenderTexture::Allocate() {
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
    ApplySampling();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
}

void RenderTexture::Forget() {
    _pendingClear.reset();
    _pendingDraws.clear();
    _pendingBytes = 0;
}

}  // namespace gobble
