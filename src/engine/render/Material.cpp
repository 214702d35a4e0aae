/*
 * Feeds a shader pass with the material's values and draws a mesh with it. The pass's own
 * properties decide what is looked up, so a value whose name the shader lacks is ignored, and a
 * property without a value gets a fallback. Draw keeps a strict order: prepare textures, choose
 * the program, set uniforms, set state, submit.
 */
#include "engine/render/Material.h"

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

namespace gobble {
namespace {

constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kTilingSuffix = "Tiling";

using Kind = Shader::Property::Kind;

template <typename T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

void SetPlacement(const Shader::Placement& placement, const View& view, const Mat4& localToWorld) {
    glUniformMatrix4fv(placement.localToWorld, 1, GL_FALSE, &localToWorld[0][0]);
    glUniformMatrix4fv(placement.worldToClip, 1, GL_FALSE, &view.worldToClip[0][0]);
    glUniform3fv(placement.cameraPosition, 1, &view.position.x);
    glUniform2fv(placement.targetSize, 1, &view.size.x);
    glUniform1f(placement.time, static_cast<float>(Time::Now()));
}

void SetState(const Shader::Pass& pass, const View& view, const Mat4& localToWorld) {
    detail::ApplyBlend(pass.blend);
    // Only solid passes write depth, so a see-through one does not hide what is drawn behind it
    // later.
    detail::ApplyDepth(view.hasDepth && !pass.isOnTop, IsSolid(pass.blend));
    detail::SetCapability(GL_CULL_FACE, !pass.isTwoSided);
    // An odd number of negative scales, such as (-1, 1, 1), turns clockwise triangles
    // counter-clockwise; without the switch, culling would drop their fronts.
    const bool isMirrored = glm::determinant(localToWorld) < 0.0f;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

}  // namespace

int Material::PassCount() const {
    return shader ? shader->PassCount() : 0;
}

bool Material::IsSolid() const {
    return shader && shader->IsSolid();
}

void Material::PrepareTextures() const {
    for (int index = 0; index < PassCount(); ++index) {
        const Shader::Pass* pass = shader->Compiled(index);
        if (pass == nullptr) return;
        for (const Shader::Property& property : pass->properties) {
            if (property.kind == Kind::Texture) TextureNamed(property.name).Prepare();
        }
    }
}

void Material::Draw(const Mesh& mesh, int passIndex, const View& view, const Mat4& localToWorld) const {
    Shader::Pass* pass = shader ? shader->Compiled(passIndex) : nullptr;
    if (pass == nullptr) return;
    // A render texture may draw while it is prepared, so this comes before any state is set.
    for (const Shader::Property& property : pass->properties) {
        if (property.kind == Kind::Texture) TextureNamed(property.name).Prepare();
    }

    // Uniforms are written to the program in use, so this comes before them, and after the
    // preparing, which may have put another program in use.
    glUseProgram(pass->program.Name());
    SetPlacement(pass->placement, view, localToWorld);
    int unit = 0;
    for (const auto& [name, kind, location] : pass->properties) {
        if (kind == Kind::Number) {
            glUniform1f(location, ValueOr(numbers, name, 0.0f));
        } else if (kind == Kind::Vector) {
            const Vec4 value = VectorNamed(name);
            glUniform4fv(location, 1, &value.x);
        } else {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, TextureNamed(name).Prepare());
            // Units follow the order of the texture properties: the second texture is bound to
            // unit 1, and its sampler is told 1.
            glUniform1i(location, unit++);
        }
    }
    SetState(*pass, view, localToWorld);
    mesh.Submit();
}

Vec4 Material::VectorNamed(const std::string& name) const {
    if (name == kMainColor) return color.ToVec4();
    // "_MainTiling" reads the entries of "_Main": scale in x and y, offset in z and w, (1, 1, 0,
    // 0) when neither is set.
    if (name.ends_with(kTilingSuffix)) {
        const std::string texture = name.substr(0, name.size() - kTilingSuffix.size());
        return {ValueOr(textureScales, texture, Vec2(1.0f)), ValueOr(textureOffsets, texture, Vec2(0.0f))};
    }
    // A vector hides a colour of the same name.
    return ValueOr(vectors, name, ValueOr(colors, name, kClear).ToVec4());
}

Texture& Material::TextureNamed(const std::string& name) const {
    const auto found = textures.find(name);
    // An entry that holds no texture falls back too, not only a missing one.
    return found != textures.end() && found->second ? *found->second : *Texture::StandIn();
}

}  // namespace gobble
