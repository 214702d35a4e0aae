/*
 * Draws the loaded scenes in a fixed order: check context and size, collect what is to be drawn,
 * prepare textures, draw the world, resolve the samples, then draw overlays on the resolved
 * pixels. DrawScreen does this for the screen in one buffer that lasts between calls, and the
 * public methods then read it, copy it or wait for it. The Capture that takes a camera has a
 * buffer of its own and leaves out overlays and debug shapes.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Gl.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

using detail::FrameBuffer;

/// All that is to be drawn, in hierarchy order. For use within one call.
struct DrawList {
    std::vector<Renderer*> renderers;
    std::vector<IOverlay*> overlays;
};

// Hierarchy order puts everything below an overlay directly after it. With Canvas, Button inside
// it, then Ship, the root is set at Canvas, holds for Button and is dropped at Ship. Renderers on
// the first two stay out of the world, while overlays on both are still listed.
DrawList Collect() {
    DrawList list;
    const Transform* overlayRoot = nullptr;
    for (const SceneObject* object : Scenes::AllObjects()) {
        if (overlayRoot && !object->GetTransform().IsInside(*overlayRoot)) overlayRoot = nullptr;
        for (const auto& component : object->Components()) {
            auto* overlay = dynamic_cast<IOverlay*>(component.get());
            // Set even for a disabled overlay, so that switching it off does not move the
            // renderers below it into the world.
            if (overlay && !overlayRoot) overlayRoot = &object->GetTransform();
            if (overlay && component->IsEnabled()) list.overlays.push_back(overlay);
        }
        if (overlayRoot) continue;
        for (const auto& component : object->Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer && renderer->IsEnabled()) list.renderers.push_back(renderer);
        }
    }
    return list;
}

/// Render textures draw before the picture begins: a change of target in the middle of it makes a software driver
/// finish what it has of the picture first, and begin it again.
void PrepareTextures(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers) Guarded([renderer] { renderer->PrepareTextures(); });
}

void DrawWorld(std::vector<Renderer*> renderers, const View& view) {
    std::ranges::stable_sort(renderers, {}, [&view](const Renderer* renderer) {
        const float distance = glm::dot(renderer->GetTransform().Position() - view.position, view.forward);
        // Near solids go first, because what they hide then costs nothing.
        if (renderer->IsSolid()) return std::tuple(0, SortingLayer::Default, 0, distance);
        // Farther ones go first, so that nearer ones blend over them: distances 2 and 9 become -2
        // and -9, and the one at 9 is drawn first. Equal keys keep hierarchy order, as the sort is
        // stable.
        return std::tuple(1, renderer->sortingLayer, renderer->sortingOrder, -distance);
    });
    Painter painter(view);
    for (Renderer* renderer : renderers) Guarded([&] { renderer->Render(painter); });
}

void DrawOverlays(std::vector<IOverlay*> overlays, const View& pixels) {
    std::ranges::stable_sort(overlays, {}, &IOverlay::OverlayOrder);
    for (IOverlay* overlay : overlays) {
        Painter painter(pixels);
        Guarded([&] { overlay->DrawOverlay(painter); });
    }
}

void DrawDebugShapes(const View& pixels, const View* world) {
    Painter painter(pixels);
    DebugDraw::Draw(painter, world);
}

bool CanDraw(int width, int height) {
    // The context comes first, because the size limit below is the driver's.
    if (!detail::EnsureGlContext()) return false;
    if (std::min(width, height) > 0 && std::max(width, height) <= FrameBuffer::LargestSide()) return true;
    Log::Error("Cannot draw a picture of {} by {} pixels", width, height);
    return false;
}

/// Null when nothing can be drawn.
const FrameBuffer* DrawScreen() {
    if (!CanDraw(Screen::Width(), Screen::Height())) return nullptr;
    // Static, so the returned pointer stays valid after the call; the next call draws over the
    // same buffer.
    static FrameBuffer buffer;
    const View pixels = View::OfPixels(Screen::Size());
    const Ref<Camera> camera = Camera::Main();
    const View world = camera ? camera->ViewFor(pixels.size) : pixels;
    DrawList list = Collect();
    if (camera) PrepareTextures(list.renderers);

    buffer.Begin(Screen::Width(), Screen::Height(), camera ? camera->backgroundColor : kBlack);
    if (camera) DrawWorld(std::move(list.renderers), world);
    DrawDebugShapes(pixels, camera ? &world : nullptr);
    // Sprites and letters bring their own smooth edges, and cost a third as much with one sample a pixel.
    buffer.Resolve();
    DrawOverlays(std::move(list.overlays), pixels);
    detail::AgeRasters();
    return &buffer;
}

}  // namespace

Image Graphics::Capture() {
    const FrameBuffer* buffer = DrawScreen();
    return buffer ? buffer->Read() : Image();
}

Image Graphics::Capture(const Camera& camera, int width, int height) {
    if (!CanDraw(width, height)) return {};
    DrawList list = Collect();
    PrepareTextures(list.renderers);
    // Its driver objects are only queued on return, and are deleted when a later picture begins.
    FrameBuffer buffer;
    buffer.Begin(width, height, camera.backgroundColor);
    DrawWorld(std::move(list.renderers), camera.ViewFor({width, height}));
    buffer.Resolve();
    detail::AgeRasters();
    return buffer.Read();
}

bool Graphics::SaveScreenshot(const std::filesystem::path& path) {
    return Capture().SavePng(path);
}

void Graphics::DrawOffscreen() {
    // Nothing reads the buffer here, so without glFinish the commands could still be waiting on
    // return.
    if (DrawScreen()) glFinish();
}

void Graphics::DrawToWindow(int left, int bottom) {
    if (const FrameBuffer* buffer = DrawScreen()) buffer->CopyToWindow(left, bottom);
}

}  // namespace gobble
