/*
 * Turns one GLSL file into passes that are compiled on first use. Loading keeps the whole text and
 * reads only the pass lines, which fix the number of passes and their drawing state. Compiling a
 * pass joins its index, the shared prelude and that text, builds a program and stores the uniform
 * locations beside it. One failed build marks the whole shader as broken, and after that no pass
 * is handed out.
 */
#include "engine/render/Shader.h"

#include <array>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace gobble {
namespace {

// A line counts only if it starts with this; an indented one is passed over.
constexpr std::string_view kPassPragma = "#pragma pass";

// Goes in front of both stages of every pass. The cofactors keep normals at right angles to
// unevenly scaled surfaces, and the determinant's sign turns them back on mirrored objects.
// Diffuse divides by 0.77, the light's share toward the camera: the normal (0, 0, -1) gives 0.62 +
// 0.38 * 0.77 / 0.77 = 1. The closing #line restarts the count, so that complaints give lines of
// the shader's own file.
constexpr std::string_view kPrelude = R"(
uniform mat4 uLocalToWorld;
uniform mat4 uWorldToClip;
uniform vec3 uCameraPosition;
uniform vec2 uTargetSize;
uniform float uTime;

#ifdef VERTEX
#define VARYING out
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
#else
#define VARYING in
out vec4 oColor;
#endif

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

const vec3 kTowardLight = vec3(-0.32, 0.55, -0.77);
const float kAmbientLight = 0.62;

vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// Scaled so that a surface facing the camera shows its own colour.
float Diffuse(vec3 normal) {
    return kAmbientLight + (1.0 - kAmbientLight) * max(dot(normal, kTowardLight), 0.0) / -kTowardLight.z;
}

float Highlight(vec3 normal, vec3 world, float sharpness) {
    vec3 halfway = normalize(kTowardLight + normalize(uCameraPosition - world));
    return pow(max(dot(normal, halfway), 0.0), sharpness);
}

#ifndef VERTEX
// A surface of the colour `albedo` under the light, with a highlight of the colour `specular`.
vec3 Lit(vec3 albedo, vec3 specular, float sharpness) {
    vec3 normal = normalize(vNormal);
    return albedo * Diffuse(normal) + specular * Highlight(normal, vWorld, sharpness);
}
#endif

#ifdef VERTEX
void PlaceVertex() {
    mat3 axes = mat3(uLocalToWorld);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vNormal = normalize(cofactors * aNormal) * (determinant(axes) < 0.0 ? -1.0 : 1.0);
    vWorld = (uLocalToWorld * vec4(aPosition, 1.0)).xyz;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
}
#endif
#line 1
)";

// Words add up on one pass, except that a later blend word replaces an earlier one.
void ReadPassWord(Shader::Pass& pass, const std::string& word, const AssetFile& file) {
    static const std::map<std::string, Blend> blends = {
        {"opaque", Blend::Opaque},     {"cutout", Blend::Cutout}, {"alpha", Blend::Alpha},
        {"additive", Blend::Additive}, {"darken", Blend::Darken}, {"lighten", Blend::Lighten},
    };
    if (const auto blend = blends.find(word); blend != blends.end()) {
        pass.blend = blend->second;
    } else if (word == "two_sided") {
        pass.isTwoSided = true;
    } else if (word == "on_top") {
        pass.isOnTop = true;
    } else {
        file.Fail(fmt::format("'{}' means nothing in a pass", word));
    }
}

/// By convention the material's uniforms are those whose name starts with an underscore.
std::vector<Shader::Property> PropertiesOf(GLuint program) {
    using Kind = Shader::Property::Kind;
    std::vector<Shader::Property> properties;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        // Lists only what the linked program really uses, so a uniform that is declared but never
        // read gives no property.
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        if (name[0] != '_') continue;
        // A vec2 and a vec4 both count as Vector.
        const Kind kind = type == GL_SAMPLER_2D ? Kind::Texture : type == GL_FLOAT ? Kind::Number : Kind::Vector;
        properties.push_back({name.data(), kind, glGetUniformLocation(program, name.data())});
    }
    return properties;
}

}  // namespace

Asset<Shader> Shader::Load(const AssetFile& file) {
    auto shader = std::make_shared<Shader>();
    shader->_name = file.name;
    shader->_source = file.Read();
    std::istringstream lines(shader->_source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPassPragma)) continue;
        // The order of the pass lines gives the indices that Compiled takes.
        Pass& pass = shader->_passes.emplace_back();
        std::istringstream words(line.substr(kPassPragma.size()));
        for (std::string word; words >> word && !word.starts_with("//");) ReadPassWord(pass, word, file);
    }
    if (shader->_passes.empty()) file.Fail(fmt::format("has no '{}' line", kPassPragma));
    return shader;
}

Shader::Pass* Shader::Compiled(int index) {
    // Tested before the pass itself, so once one pass has failed, those that did compile are
    // withheld too.
    if (_isBroken || index < 0 || index >= PassCount()) return nullptr;
    Pass& pass = _passes[index];
    if (pass.program.Exists()) return &pass;

    // PASS is defined first, so that the file can choose its code with lines such as "#if PASS ==
    // 1".
    const std::string text = fmt::format("#define PASS {}\n{}{}", index, kPrelude, _source);
    if (const std::string complaint = detail::BuildProgram(pass.program, text); !complaint.empty()) {
        Log::Error("{}: {}", _name, complaint);
        // Stops later calls from building, and logging, the same failure in every frame.
        _isBroken = true;
        return nullptr;
    }
    const GLuint program = pass.program.Name();
    pass.properties = PropertiesOf(program);
    // A uniform that the pass does not use gets -1, which GL ignores when a value is set.
    pass.placement = {.localToWorld = glGetUniformLocation(program, "uLocalToWorld"),
                      .worldToClip = glGetUniformLocation(program, "uWorldToClip"),
                      .cameraPosition = glGetUniformLocation(program, "uCameraPosition"),
                      .targetSize = glGetUniformLocation(program, "uTargetSize"),
                      .time = glGetUniformLocation(program, "uTime")};
    return &pass;
}

}  // namespace gobble
