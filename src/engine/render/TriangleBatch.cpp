/*
 * Gathers triangles that share a state and sends them to GL in one draw call. Use flushes the
 * waiting triangles when the state changes, Add appends corners, and Flush sets program, blending
 * and depth before it uploads and draws. Nothing flushes on destruction, so the owner must call
 * Flush after the last Add.
 */
#include "engine/render/TriangleBatch.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace gobble::detail {
namespace {

// Colours arrive premultiplied, and each triangle has a single one, as vColor is flat. In text,
// red is the letter and green the letter with its outline: red 0.25 and green 1 give a quarter of
// the text colour and three quarters of the outline's.
constexpr std::string_view kSource = R"(
#ifdef VERTEX
uniform mat4 uWorldToClip;
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
flat out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
uniform vec4 uOutline;
in vec2 vUv;
flat in vec4 vColor;
out vec4 oColor;

void main() {
#if defined(PLAIN)
    oColor = vColor;
#elif defined(TEXT)
    vec2 coverage = texture(uTexture, vUv).rg;
    oColor = vColor * coverage.r + uOutline * (coverage.g - coverage.r);
#else
    oColor = vColor * texture(uTexture, vUv);
#endif
}
#endif
)";

/// One variant of the batch's shader.
struct FlatProgram {
    explicit FlatProgram(std::string_view variant) {
        const std::string complaint = BuildProgram(program, fmt::format("#define {}\n{}", variant, kSource));
        if (!complaint.empty()) Log::Error("The built-in sprite shader {}", complaint);
        worldToClip = glGetUniformLocation(program.Name(), "uWorldToClip");
        outline = glGetUniformLocation(program.Name(), "uOutline");
    }

    GlObject program{GlObject::Kind::Program};
    GLint worldToClip = -1;
    GLint outline = -1;
};

// The first call builds all three variants, so it needs a current GL context.
FlatProgram& ProgramFor(const TriangleBatch::State& state) {
    static FlatProgram plain("PLAIN");
    static FlatProgram text("TEXT");
    static FlatProgram textured("TEXTURED");
    if (!state.texture) return plain;
    return state.isText ? text : textured;
}

// The vertex buffer must be bound, for GL then reads the pointer as a byte offset into it.
void PointAttribute(Attribute attribute, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace

void TriangleBatch::Use(State state) {
    if (state == _state) return;
    // Has to come before the new state is stored, since the waiting triangles belong to the old
    // one.
    Flush();
    _state = std::move(state);
}

void TriangleBatch::Add(Vec3 world, Vec2 uv, const Color& color) {
    _vertices.push_back({world, uv, Premultiplied(color)});
}

void TriangleBatch::Flush() {
    if (_vertices.empty()) return;
    UseProgram();
    ApplyBlend(_state.blend);
    ApplyDepth(_view.hasDepth, IsSolid(_state.blend));
    // Flat triangles may be seen from either side.
    glDisable(GL_CULL_FACE);

    // Shared by all batches; each flush replaces its whole contents.
    static GlObject buffer(GlObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    PointAttribute(kPositionAttribute, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kUvAttribute, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(kColorAttribute, 4, sizeof(Vertex), offsetof(Vertex, color));
    // These programs read no normals, and another draw may have left the array enabled.
    glDisableVertexAttribArray(kNormalAttribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
}

void TriangleBatch::UseProgram() {
    if (_state.texture) {
        // Comes before the unit is chosen, since an upload binds the texture to whichever unit is
        // active.
        const GLuint texture = _state.texture->Prepare();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    FlatProgram& flat = ProgramFor(_state);
    glUseProgram(flat.program.Name());
    glUniformMatrix4fv(flat.worldToClip, 1, GL_FALSE, &_view.worldToClip[0][0]);
    // Only the text variant uses the outline; elsewhere its location is -1 and the call does
    // nothing.
    glUniform4fv(flat.outline, 1, &_state.outline.x);
}

}  // namespace gobble::detail
