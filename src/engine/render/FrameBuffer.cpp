/*
 * Draws into a multisampled framebuffer, averages it into a plain one and copies that to the
 * window. The order is `Begin`, drawing, `Resolve`, then `Read` or `CopyToWindow`, which depend on
 * the binding that `Resolve` leaves.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/render/Gl.h"

namespace gobble::detail {
namespace {

constexpr int kSamples = 4;  // the least that OpenGL ES 3 must offer

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER; zero samples give plain storage.
void Attach(GlObject& storage, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
}

}  // namespace

int FrameBuffer::LargestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &side);
    return side;
}

void FrameBuffer::Begin(int width, int height, const Color& background) {
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Name());
    glViewport(0, 0, _width, _height);
    // glClear skips the depth buffer while depth writes are off, as earlier drawing may have left
    // them.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameBuffer::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pixels.Name());
    // Blending samples into pixels requires both rectangles to have the same size.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _pixels.Name());
}

Image FrameBuffer::Read() const {
    return ReadFramebuffer(_width, _height);
}

// Reads from the framebuffer that `Resolve` left bound, and binds just the target. The clear
// paints the bars black around the picture.
void FrameBuffer::CopyToWindow(int left, int bottom) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, left, bottom, left + _width, bottom + _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Gives both framebuffers storage of the new size, under the same names; the plain one has no
// depth, since only colour is resolved.
void FrameBuffer::Allocate() {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Name());
    Attach(_sampleColors, GL_COLOR_ATTACHMENT0, GL_RGB8, kSamples, _width, _height);
    Attach(_sampleDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _pixels.Name());
    Attach(_pixelColors, GL_COLOR_ATTACHMENT0, GL_RGB8, 0, _width, _height);
}

}  // namespace gobble::detail
