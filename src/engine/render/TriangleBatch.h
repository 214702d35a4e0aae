#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Blend.h"
#include "engine/render/View.h"

namespace gobble {
class Texture;
}

namespace gobble::detail {

/// Collects flat, tinted triangles for as long as they can be drawn in one call.
class TriangleBatch {
public:
    /// What the triangles of one batch have in common.
    struct State {
        std::shared_ptr<Texture> texture;  // none for plain colour
        Blend blend = Blend::Alpha;
        bool isText = false;
        Vec4 outline{0.0f};  // of text

        bool operator==(const State&) const = default;
    };

    explicit TriangleBatch(const View& view) : _view(view) {}

    /// Draws what has been collected if the state differs from its own.
    void Use(State state);

    /// Three calls make a triangle.
    void Add(Vec3 world, Vec2 uv, const Color& color);
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void UseProgram();

    View _view;
    State _state;
    std::vector<Vertex> _vertices;
};

inline Vec4 Premultiplied(const Color& color) {
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

}  // namespace gobble::detail
